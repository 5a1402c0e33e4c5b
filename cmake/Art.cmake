# The target `art`: every folder of assets/art becomes one atlas in <build>/assets/atlases.

find_package(PNG REQUIRED)
find_package(Threads REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB packer_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/atlas/*.cpp)
add_executable(atlas_packer ${packer_sources})
target_link_libraries(atlas_packer PRIVATE PNG::PNG Threads::Threads)

# Packs each folder under `source` into `output`, as the target `target`.
function(add_atlases target source output)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
    set(atlases ${files})
    list(FILTER atlases INCLUDE REGEX "^[^_/][^/]*/")
    list(TRANSFORM atlases REPLACE "/.*" "")
    list(REMOVE_DUPLICATES atlases)

    set(indexes)
    foreach(atlas IN LISTS atlases)
        set(inputs ${files})
        list(FILTER inputs INCLUDE REGEX "^(${atlas}|_shared)/")
        list(FILTER inputs EXCLUDE REGEX "/_shared$")
        list(TRANSFORM inputs PREPEND ${source}/)
        set(sprites ${files})
        list(FILTER sprites INCLUDE REGEX "^${atlas}/[^_/][^/]*\\.svg$")
        list(TRANSFORM sprites REPLACE "^.*/" "")
        add_custom_command(
            OUTPUT ${output}/${atlas}.index
            COMMAND atlas_packer ${source}/${atlas} ${output} ${PROJECT_BINARY_DIR}/${target}.work ${sprites}
            DEPENDS atlas_packer ${inputs}
            COMMENT "Packing atlas ${atlas}"
            VERBATIM)
        list(APPEND indexes ${output}/${atlas}.index)
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${indexes})

    # The game reads every index it finds, so a removed folder must not leave one behind.
    file(GLOB built ${output}/*)
    foreach(file IN LISTS built)
        get_filename_component(atlas ${file} NAME_WE)
        if(NOT atlas IN_LIST atlases)
            file(REMOVE ${file})
        endif()
    endforeach()
endfunction()

add_atlases(art ${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_BINARY_DIR}/assets/atlases)
