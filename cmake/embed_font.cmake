# Turns a gzipped PSF1 console font into a C++ source holding its 256 glyphs.
# Run as: cmake -DFONT=... -DOUT=... -P embed_font.cmake
if(NOT EXISTS "${FONT}")
  message(FATAL_ERROR "Console font ${FONT} not found; install Debian's console-data package")
endif()
get_filename_component(outDir "${OUT}" DIRECTORY)
set(raw "${outDir}/vga_font.psf")
execute_process(COMMAND gzip -dc "${FONT}" OUTPUT_FILE "${raw}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Cannot unpack ${FONT}")
endif()
file(READ "${raw}" header LIMIT 4 HEX)
if(NOT header STREQUAL "36040010" AND NOT header STREQUAL "36040210")
  message(FATAL_ERROR "${FONT} is not a PSF1 font of 256 glyphs of 8x16 (header ${header})")
endif()
file(READ "${raw}" glyphs OFFSET 4 LIMIT 4096 HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," glyphs "${glyphs}")
file(WRITE "${OUT}" "// Generated from ${FONT}; do not edit.\n"
  "#include \"platform/font.h\"\n\nnamespace platform {\n\n"
  "const std::array<std::uint8_t, 256 * kGlyphHeight>& VgaFont() {\n"
  "  static const std::array<std::uint8_t, 256 * kGlyphHeight> font = {${glyphs}};\n"
  "  return font;\n}\n\n} // namespace platform\n")
