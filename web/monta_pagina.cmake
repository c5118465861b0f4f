# Turns the page's HTML into one self-contained file: each
#   <link rel="stylesheet" href="NAME">   becomes <style>...</style>
#   <script src="NAME"></script>          becomes <script>...</script>
# with NAME looked up in the folders of PASTAS. Run with
#   cmake -DMODELO=index.html -DPASTAS="dir;dir" -DSAIDA=out.html -P monta_pagina.cmake
# A reference to any other file, or a file that would end its element early,
# stops the build rather than make a page that breaks at run time.

function(le_arquivo nome resultado)
  foreach(pasta IN LISTS PASTAS)
    if(EXISTS "${pasta}/${nome}")
      file(READ "${pasta}/${nome}" conteudo)
      set(${resultado} "${conteudo}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${nome}: not found in ${PASTAS}")
endfunction()

function(embute html_var marcador elemento nome)
  le_arquivo("${nome}" conteudo)
  string(TOLOWER "${conteudo}" minusculo)
  string(FIND "${minusculo}" "</${elemento}" fim)
  if(NOT fim EQUAL -1)
    message(FATAL_ERROR "${nome}: contains </${elemento}, which would end the element early")
  endif()
  string(REPLACE "${marcador}" "<${elemento}>\n${conteudo}</${elemento}>" html "${${html_var}}")
  set(${html_var} "${html}" PARENT_SCOPE)
endfunction()

file(READ "${MODELO}" html)

# Every other reference to a file would need a second fetch.
string(REGEX REPLACE "<link rel=\"stylesheet\" href=\"[^\"]+\">|<script src=\"[^\"]+\"></script>" ""
                     sem_marcadores "${html}")
string(REGEX MATCH " (src|href)=\"[^#\"][^\"]*\"" referencia "${sem_marcadores}")
if(referencia)
  message(FATAL_ERROR "${MODELO}: a reference to another file is left in the page:${referencia}")
endif()

string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">" folhas "${html}")
foreach(marcador IN LISTS folhas)
  string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "\\1" nome "${marcador}")
  embute(html "${marcador}" style "${nome}")
endforeach()

string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" scripts "${html}")
foreach(marcador IN LISTS scripts)
  string(REGEX REPLACE ".*src=\"([^\"]+)\".*" "\\1" nome "${marcador}")
  embute(html "${marcador}" script "${nome}")
endforeach()

file(WRITE "${SAIDA}" "${html}")
