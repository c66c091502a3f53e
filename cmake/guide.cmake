# cmake -DPARTS=FILE|... -DTO=FILE [-DWINDOWS=ON] -P guide.cmake: the guide
# made of its parts, one after the other with two blank lines between them;
# for Windows, where Notepad is to show its umlauts whatever the code page,
# with a UTF-8 byte-order mark and its lines ended by CR LF.
string(REPLACE "|" ";" parts "${PARTS}")
set(text "")
foreach(part ${parts})
  file(READ ${part} partText)
  string(REPLACE "\r\n" "\n" partText "${partText}")
  string(STRIP "${partText}" partText)
  if(text)
    string(APPEND text "\n\n\n")
  endif()
  string(APPEND text "${partText}")
endforeach()
string(APPEND text "\n")
if(WINDOWS)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 byteOrderMark)
  set(text "${byteOrderMark}${text}")
endif()
file(WRITE ${TO} "${text}")
