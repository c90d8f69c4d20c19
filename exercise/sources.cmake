# SPDX-License-Identifier: GPL-3.0-or-later
# The engine's files, the one list of them: the program's library
# (quadrivel_exercise, in the top CMakeLists.txt) and the page's WebAssembly
# (web/CMakeLists.txt, also configured on its own) are both built of it.
# A new file of the engine is one more line here.
set(QUADRIVEL_EXERCISE_FILES
    captions.cpp captions.h
    choices.cpp choices.h
    colours.cpp colours.h
    exercise.cpp exercise.h
    gradebook.cpp gradebook.h
    language.cpp language.h
    layout.cpp layout.h
    random.cpp random.h
    rules.cpp rules.h
    series.cpp series.h
    tables.h
    teacherpage.cpp teacherpage.h
    translator.cpp translator.h
    voice.cpp voice.h
    words.cpp words.h
)
list(TRANSFORM QUADRIVEL_EXERCISE_FILES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
