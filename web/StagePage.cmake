# Copies the page and its script into the site, writing into the script the size and SHA-256 digest of the
# module's data file: cmake -DSOURCE_DIR=web -DSITE_DIR=build-web/site -P StagePage.cmake
file(SIZE "${SITE_DIR}/zentho.data" ZENTHO_DATA_SIZE)
file(SHA256 "${SITE_DIR}/zentho.data" ZENTHO_DATA_SHA256)
configure_file("${SOURCE_DIR}/page.js" "${SITE_DIR}/page.js" @ONLY)
configure_file("${SOURCE_DIR}/index.html" "${SITE_DIR}/index.html" COPYONLY)
