# Copies the page and its scripts into the site, writing into the page's script the size and SHA-256 digest
# of the module's data file, and gives the site an empty setting of its score server:
# cmake -DSOURCE_DIR=web -DSITE_DIR=build-web/site -P StagePage.cmake
file(SIZE "${SITE_DIR}/zentho.data" ZENTHO_DATA_SIZE)
file(SHA256 "${SITE_DIR}/zentho.data" ZENTHO_DATA_SHA256)
configure_file("${SOURCE_DIR}/page.js" "${SITE_DIR}/page.js" @ONLY)
configure_file("${SOURCE_DIR}/index.html" "${SITE_DIR}/index.html" COPYONLY)
configure_file("${SOURCE_DIR}/scores.js" "${SITE_DIR}/scores.js" COPYONLY)
configure_file("${SOURCE_DIR}/touch.js" "${SITE_DIR}/touch.js" COPYONLY)
configure_file("${SOURCE_DIR}/watch.js" "${SITE_DIR}/watch.js" COPYONLY)
# The site's setting of its score server: empty, so none, until its host writes the server's address in it
# (./run.sh --scores writes its own server's after the build). The zip, made from a fresh staging, always
# carries an empty one.
file(WRITE "${SITE_DIR}/scores-server.txt" "")
