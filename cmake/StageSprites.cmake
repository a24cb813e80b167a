# zentho_stage_sprites(FOLDER): a build rule that copies the game's sprite files into FOLDER/sprites/, anew
# whenever one changes, with FOLDER/sprites.stamp as its output for targets to depend on. Used for the
# desktop's run directory and for the web build's data and replay check.
file(GLOB ZENTHO_SPRITE_FILES CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/sprites/*.txt")

function(zentho_stage_sprites folder)
    add_custom_command(
        OUTPUT "${folder}/sprites.stamp"
        COMMAND ${CMAKE_COMMAND} -E rm -rf "${folder}/sprites"
        COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/sprites" "${folder}/sprites"
        COMMAND ${CMAKE_COMMAND} -E touch "${folder}/sprites.stamp"
        DEPENDS ${ZENTHO_SPRITE_FILES}
        COMMENT "Staging the sprites in ${folder}")
endfunction()
