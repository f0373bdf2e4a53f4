# The programs look for assets/ and fonts/ beside themselves. The assets are linked, so that an edit needs no build.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
foreach(font Quicksand-Bold.ttf wqy-microhei.ttc NotoColorEmoji.ttf)
    file(GLOB_RECURSE found /usr/share/fonts/${font} /usr/local/share/fonts/${font})
    if(NOT found)
        message(FATAL_ERROR "The font ${font} is not installed: see scripts/packages.txt.")
    endif()
    list(GET found 0 path)
    file(COPY_FILE ${path} ${PROJECT_BINARY_DIR}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()

# Installed, the game keeps them in share/keldor/ beside its bin/.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/keldor/assets)
install(DIRECTORY ${PROJECT_BINARY_DIR}/fonts/ DESTINATION share/keldor/fonts)
