# Everything found here is installed from scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml)

find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(Python3 REQUIRED)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

if(CMAKE_CROSSCOMPILING)
    # The Android host needs the interface's headers only, which are the same for every processor; a phone's
    # runtime provides the rest.
    find_path(JNI_INCLUDE_DIR jni.h PATHS /usr/lib/jvm/default-java/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    add_library(JNI::JNI INTERFACE IMPORTED)
    target_include_directories(JNI::JNI INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
else()
    find_package(JNI REQUIRED COMPONENTS JVM)
    find_package(benchmark REQUIRED)
    find_package(Java REQUIRED COMPONENTS Development)
endif()
