# The target `sound`: scores become <build>/assets/music/<n>.ogg, recipes <build>/assets/sounds/<name>.wav.

foreach(program abc2midi mftext fluidsynth sox)
  find_program(MORVANE_${program} ${program} REQUIRED)
endforeach()
find_file(MORVANE_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(sound_tools ${PROJECT_SOURCE_DIR}/tools/sound)
set(sounds)

# Builds `output` with one of the scripts in tools/sound; further arguments are files that it needs.
macro(add_sound script source output)
  add_custom_command(
    OUTPUT ${MORVANE_ASSET_OUTPUT}/${output}
    COMMAND ${sound_tools}/cached.sh ${MORVANE_ASSET_OUTPUT}/${output} ${sound_tools}/${script} ${source} ${ARGN}
    DEPENDS ${source} ${sound_tools}/${script} ${sound_tools}/common.sh ${sound_tools}/cached.sh
    COMMENT "Rendering ${output}"
    VERBATIM)
  list(APPEND sounds ${MORVANE_ASSET_OUTPUT}/${output})
endmacro()

file(GLOB scores CONFIGURE_DEPENDS ${MORVANE_ASSET_SOURCES}/music/*.abc)
foreach(score IN LISTS scores)
  cmake_path(GET score STEM name)
  string(REGEX MATCH "^[0-9]+" number ${name})
  add_sound(track.sh ${score} music/${number}.ogg ${MORVANE_SOUNDFONT})
endforeach()

file(GLOB recipes CONFIGURE_DEPENDS ${MORVANE_ASSET_SOURCES}/sounds/*.sox)
foreach(recipe IN LISTS recipes)
  cmake_path(GET recipe STEM name)
  add_sound(effect.sh ${recipe} sounds/${name}.wav)
endforeach()

add_custom_target(sound ALL DEPENDS ${sounds})

# A sound whose source is gone must go too, or its absence would show only in a clean build.
file(GLOB built ${MORVANE_ASSET_OUTPUT}/music/* ${MORVANE_ASSET_OUTPUT}/sounds/*)
list(REMOVE_ITEM built ${sounds})
if(built)
  file(REMOVE ${built})
endif()
