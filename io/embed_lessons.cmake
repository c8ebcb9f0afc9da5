# Writes OUTPUT, a C++ source holding each lesson of LESSONS (names; the files are
# LESSON_DIR/NAME.lesson) as bytes, and builtinLessons() listing them in that order. Run at build
# time, so that an edited lesson is compiled in again.
set(arrays "")
set(entries "")
set(index 0)
foreach(name IN LISTS LESSONS)
    file(READ "${LESSON_DIR}/${name}.lesson" bytes HEX)
    string(LENGTH "${bytes}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
    string(APPEND arrays "const char kLesson${index}[] = {${bytes}'\\0'};\n")
    string(APPEND entries "    {\"${name}\", std::string_view(kLesson${index}, ${size})},\n")
    math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by io/embed_lessons.cmake from io/lessons/; edit those files.
#include \"io/lesson.h\"

namespace {

${arrays}
const BuiltinLesson kBuiltinLessons[] = {
${entries}};

}  // namespace

std::span<const BuiltinLesson> builtinLessons() {
    return kBuiltinLessons;
}
")
# Unchanged text keeps its time stamp: nothing recompiles for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
