# cmake -DSVG=FILE -DICO=FILE -DWORK=DIR -DRSVG=PROGRAM -DICOTOOL=PROGRAM -P windows_icon.cmake:
# the icon drawn at the sizes Windows picks from (the small ones as bitmaps,
# 256 as PNG, which Windows takes at that size) in one .ico file.
file(MAKE_DIRECTORY ${WORK})
set(bitmaps)
foreach(size 16 20 24 32 40 48 64 256)
  set(png ${WORK}/icon-${size}.png)
  execute_process(COMMAND ${RSVG} --width ${size} --height ${size} ${SVG} --output ${png}
                  COMMAND_ERROR_IS_FATAL ANY)
  if(size EQUAL 256)
    set(large ${png})
  else()
    list(APPEND bitmaps ${png})
  endif()
endforeach()
execute_process(COMMAND ${ICOTOOL} --create --output=${ICO} ${bitmaps} --raw=${large}
                COMMAND_ERROR_IS_FATAL ANY)
