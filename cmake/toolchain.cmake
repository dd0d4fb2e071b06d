set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# A shared library exports only what it marks with TOLVAR_EXPORT.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# moc reads only a target's own headers, so it need not wait for the libraries below.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

set(TOLVAR_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(TOLVAR_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
include_directories(${PROJECT_SOURCE_DIR})
include_directories(SYSTEM ${TOLVAR_GENERATED_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor $<$<BOOL:${TOLVAR_WERROR}>:-Werror>)

find_program(TOLVAR_MOLD mold)
if(TOLVAR_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

if(TOLVAR_SANITIZE)
    add_compile_options(-fsanitize=${TOLVAR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TOLVAR_SANITIZE})
endif()

if(TOLVAR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
