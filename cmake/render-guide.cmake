# Renders a guide from Markdown into a page that opens on a double-click, with GitHub's
# tables and heading anchors, so that the guide's own links to its sections work:
#   cmake -DCMARK=cmark-gfm -DINPUT=guide.md -DOUTPUT=guide.html -DTITLE="..." -P render-guide.cmake
# The page's body is cmark-gfm's rendering as it is, its headings given ids. The body never
# passes through a CMake list: a list splits at every ";", and the rendering has one in each
# entity (&quot;, &lt;, ...), so the text is only searched and cut as text here.
cmake_minimum_required(VERSION 3.20)
set(rendered ${OUTPUT}.body)
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${CMARK} --extension table --extension autolink --extension strikethrough ${INPUT}
  OUTPUT_FILE ${rendered} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CMARK} could not render ${INPUT}")
endif()
file(READ ${rendered} rest)
file(REMOVE ${rendered})

# Each heading gets the id that GitHub gives it: its text in lower case, tags, entities and
# punctuation dropped, blanks turned into hyphens, a repeated id numbered. A heading is a
# line of its own in cmark-gfm's output, and a "<h" that the text holds is written "&lt;h".
# The ids hold no ";", so they may stand in a list.
set(body "")
set(seen "")
while(rest MATCHES "<h[1-6]>[^\n]*</h[1-6]>\n")
  set(heading "${CMAKE_MATCH_0}")
  string(FIND "${rest}" "${heading}" at)
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(LENGTH "${heading}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  string(REGEX MATCH "^<h([1-6])>(.*)</h[1-6]>\n$" heading "${heading}")
  set(level ${CMAKE_MATCH_1})
  set(text "${CMAKE_MATCH_2}")
  string(REGEX REPLACE "<[^>]*>" "" slug "${text}")
  string(REGEX REPLACE "&[a-z]+;|&#[0-9]+;" "" slug "${slug}")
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
  string(APPEND body "${before}<h${level} id=\"${id}\">${text}</h${level}>\n")
endwhile()
string(APPEND body "${rest}")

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
")
file(APPEND ${OUTPUT} "${body}")
file(APPEND ${OUTPUT} "</body>
</html>
")
