# The game's data folder: baked art, sound and fonts, with the tables and texts linked in beside them.
# All presets share it; programs find it at ../share/tavrin from their own folder.

set(TAVRIN_DATA_DIR ${PROJECT_SOURCE_DIR}/build/data)
file(MAKE_DIRECTORY ${TAVRIN_DATA_DIR} ${PROJECT_BINARY_DIR}/share)
file(RELATIVE_PATH data_from_share ${PROJECT_BINARY_DIR}/share ${TAVRIN_DATA_DIR})
file(CREATE_LINK ${data_from_share} ${PROJECT_BINARY_DIR}/share/tavrin SYMBOLIC)
file(CREATE_LINK ../../content/tables ${TAVRIN_DATA_DIR}/tables SYMBOLIC)
file(CREATE_LINK ../../content/text ${TAVRIN_DATA_DIR}/text SYMBOLIC)

# The files that nothing else refers to, so that the game can tell when one is lost.
set(TAVRIN_BAKED_FOLDERS art fonts rigs sound)
list(TRANSFORM TAVRIN_BAKED_FOLDERS APPEND /index.json OUTPUT_VARIABLE indexes)
file(GLOB_RECURSE content CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content
     content/tables/*.json content/text/*.xml)
string(JOIN "\n" required ${indexes} ${content})
file(WRITE ${TAVRIN_DATA_DIR}/required.txt "${required}\n")

# The baker knows what is stale, so it is asked on every build.
add_custom_target(game_data ALL
  COMMAND Python3::Interpreter tools/bake/bake.py ${TAVRIN_DATA_DIR}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Baking art and sound")
