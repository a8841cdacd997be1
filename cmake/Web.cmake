# The browser build: every library is a static archive for wasm in the prefix
# that scripts/web-deps fills (ELASTICA_WEB_PREFIX); header-only libraries are
# copied there from the Debian packages.
set(ELASTICA_WEB_PREFIX "$ENV{ELASTICA_WEB_PREFIX}" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT ELASTICA_WEB_PREFIX)
    set(ELASTICA_WEB_PREFIX "$ENV{HOME}/.cache/elastica-web")
endif()

function(elastica_web_library name)
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ELASTICA_WEB_PREFIX}/include")
    set(archives "")
    foreach(archive IN LISTS ARGN)
        list(APPEND archives "${ELASTICA_WEB_PREFIX}/lib/lib${archive}.a")
    endforeach()
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

elastica_web_library(SDL2::SDL2 SDL2)
elastica_web_library(SDL2_ttf::SDL2_ttf SDL2_ttf freetype)
elastica_web_library(SQLite::SQLite3 sqlite3)
elastica_web_library(nlohmann_json::nlohmann_json)
set(BULLET_INCLUDE_DIRS "${ELASTICA_WEB_PREFIX}/include/bullet")
set(BULLET_LIBRARIES
    "${ELASTICA_WEB_PREFIX}/lib/libBulletDynamics.a"
    "${ELASTICA_WEB_PREFIX}/lib/libBulletCollision.a"
    "${ELASTICA_WEB_PREFIX}/lib/libLinearMath.a")
target_include_directories(SDL2::SDL2 INTERFACE "${ELASTICA_WEB_PREFIX}/include/SDL2")

set(ELASTICA_PLATFORM_LIBRARIES "")
# The page packs the font beside the content.
set(ELASTICA_FONT_PATH "/fonts/DejaVuSans-Bold.ttf")
# clang 14 warns that it still takes the coroutine traits from std::experimental,
# which is where libc++ 13 has them.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

# elastica_web_page(<target>): the page around the game: the HTML shell,
# the packed content and font, and the browser's libraries.
function(elastica_web_page target)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME "index" SUFFIX ".html")
    target_link_options(${target} PRIVATE
        -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=134217728
        -sTOTAL_STACK=1048576
        -sFETCH=1
        -sFORCE_FILESYSTEM=1
        -sEXIT_RUNTIME=0
        -sMINIFY_HTML=0
        # SDL's audio resumes the page's audio context on the first touch.
        "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-functions.json"
        "-sEXPORTED_RUNTIME_METHODS=[callMain,FS]"
        -lidbfs.js
        "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/input-scripts@/input-scripts"
        "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/shell.html")
endfunction()
