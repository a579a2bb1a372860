# Renders a guide from Markdown into a page that opens on a double-click, with GitHub's
# tables and heading anchors, so that the guide's own links to its sections work:
#   cmake -DCMARK=cmark-gfm -DINPUT=guide.md -DOUTPUT=guide.html -DTITLE="..." -P render-guide.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${CMARK} --extension table --extension autolink --extension strikethrough ${INPUT}
  OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CMARK} could not render ${INPUT}")
endif()

# Each heading gets the id that GitHub gives it: its text in lower case, punctuation
# dropped, blanks turned into hyphens, a repeated id numbered.
string(REPLACE ";" "&#59;" body "${body}")
string(REPLACE "\n" ";" lines "${body}")
set(page "")
set(seen "")
foreach(line IN LISTS lines)
  if(line MATCHES "^<h([1-6])>(.*)</h[1-6]>$")
    set(level ${CMAKE_MATCH_1})
    set(text "${CMAKE_MATCH_2}")
    string(REGEX REPLACE "<[^>]*>" "" slug "${text}")
    string(REGEX REPLACE "&[a-z]+&#59;|&#[0-9]+&#59;|&[a-z]+;" "" slug "${slug}")
    string(TOLOWER "${slug}" slug)
    string(REGEX REPLACE "[^a-z0-9 _-]" "" slug "${slug}")
    string(REPLACE " " "-" slug "${slug}")
    set(id "${slug}")
    set(count 0)
    while(id IN_LIST seen)
      math(EXPR count "${count} + 1")
      set(id "${slug}-${count}")
    endwhile()
    list(APPEND seen "${id}")
    set(line "<h${level} id=\"${id}\">${text}</h${level}>")
  endif()
  string(APPEND page "${line}\n")
endforeach()
string(REPLACE "&#59;" ";" page "${page}")

file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html>
<head>
<meta charset=\"utf-8\">
<title>${TITLE}</title>
<style>
body { max-width: 60em; margin: 1em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.45; }
pre, code { font-family: Consolas, monospace; background: #f3f3f3; }
pre { padding: 0.6em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #ccc; padding: 0.25em 0.5em; vertical-align: top; }
img { max-width: 100%; }
</style>
</head>
<body>
${page}</body>
</html>
")
