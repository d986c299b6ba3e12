# Compiles one-line sources with a library's own include path: an include of a folder below the library must
# compile, an include of a folder above it (or beside it) must fail because the header is not found.
#   cmake -DCXX=<compiler> -DLAYERS=<build>/layers -DGENERATED=<build>/generated -DWORK=<dir> -P UpwardIncludes.cmake
set(cases
  # library                 included header                     compiles
  "quelmar_kernel           base/Real.h                         yes"
  "quelmar_kernel           figure/FigureModel.h                no"
  "quelmar_shell            shell/TDlg.h                        yes"
  "quelmar_shell            frame/TKestFrame.h                  no"
  "quelmar_special          frame/TKestFrame.h                  no"
  "quelmar_platform         draw/pictures/PictureList.h         no"
  "quelmar_draw             draw/pictures/PictureList.h         yes"
  "quelmar_docwin           draw/View.h                         no"
  "quelmar_figure           figwin/TKestWin.h                   no"
  "quelmar_figure           docwin/TOAKWin.h                    no"
  "quelmar_figure           shell/TDlg.h                        no"
  "quelmar_plane_model      figure/BaseFigure.h                 yes"
  "quelmar_plane_model      shell/TDlg.h                        no"
  "quelmar_plane_model      platform/Window.h                   no"
  "quelmar_plane_model      commands/TKest11Win.h               no"
  "quelmar_plane_model      plane/TKestEWin.h                   no"
  "quelmar_space_model      space/solids/PolyhedronTable.h      yes"
  "quelmar_space_model      draw/Canvas.h                       no"
  "quelmar_space_model      space/TKestPWin.h                   no"
  "quelmar_space            space/model/SpaceFigure.h           yes"
  "quelmar_space            plane/TKestEWin.h                   no"
  "quelmar_plane            figwin/TKest10Win.h                 yes"
  "quelmar_commands         figwin/TKest10Win.h                 yes"
  "quelmar_figwin           figwin/TKest10Win.h                 yes"
  "quelmar_figwin           commands/TKest11Win.h               no"
  "quelmar_figwin           commands/TMacWin.h                  no"
)
file(MAKE_DIRECTORY ${WORK})
set(failures "")
foreach(case ${cases})
  string(REGEX REPLACE " +" ";" fields "${case}")
  list(GET fields 0 library)
  list(GET fields 1 header)
  list(GET fields 2 expected)
  set(source ${WORK}/probe.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -I${LAYERS}/${library} -I${GENERATED} ${source}
    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(expected STREQUAL "yes" AND NOT result EQUAL 0)
    string(APPEND failures "${library} cannot include ${header}, which lies below it:\n${errors}\n")
  elseif(expected STREQUAL "no")
    if(result EQUAL 0)
      string(APPEND failures "${library} includes ${header}, which lies above it, and it compiles\n")
    elseif(NOT errors MATCHES "${header}: No such file" AND NOT errors MATCHES "'${header}' file not found")
      string(APPEND failures "${library} including ${header} fails, but not for want of the header:\n${errors}\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
