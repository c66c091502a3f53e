# The text of a PostScript job from Wine's printer driver: each glyph is drawn
# at a "X Y moveto" by "/NAME glyphshow". Prints the lines top to bottom, a
# blank for each column between glyphs, and to standard error the left edge
# and the column pitch in the driver's pixels ("left PITCH" line).
BEGIN {
  split("space exclam quotedbl numbersign dollar percent ampersand quotesingle parenleft " \
        "parenright asterisk plus comma hyphen period slash zero one two three four five six " \
        "seven eight nine colon semicolon less equal greater question at", names, " ")
  for (i = 1; i in names; i++) glyph[names[i]] = sprintf("%c", 31 + i)
  split("bracketleft backslash bracketright asciicircum underscore", more, " ")
  for (i = 1; i in more; i++) glyph[more[i]] = sprintf("%c", 90 + i)
  glyph["bar"] = "|"
  glyph["adieresis"] = "ä"; glyph["odieresis"] = "ö"; glyph["udieresis"] = "ü"
  glyph["Adieresis"] = "Ä"; glyph["Odieresis"] = "Ö"; glyph["Udieresis"] = "Ü"
  glyph["germandbls"] = "ß"; glyph["twosuperior"] = "²"; glyph["florin"] = "ƒ"
  left = -1
}
$3 == "moveto" && NF == 3 { x = $1; y = $2 }
$2 == "glyphshow" && NF == 2 {
  name = substr($1, 2)
  text = name ~ /^[A-Za-z]$/ ? name : (name in glyph ? glyph[name] : "{" name "}")
  at[y, x] = text
  rows[y] = 1
  xs[x] = 1
  if (left < 0 || x < left) left = x
}
END {
  pitch = 0
  n = 0
  for (x in xs) sorted[++n] = x + 0
  for (i = 1; i <= n; i++)
    for (j = 1; j <= n; j++) {
      d = sorted[j] - sorted[i]
      if (d > 0 && (pitch == 0 || d < pitch)) pitch = d
    }
  printf "%d %d\n", left, pitch > "/dev/stderr"
  m = 0
  for (y in rows) ys[++m] = y + 0
  for (i = 1; i <= m; i++)
    for (j = i + 1; j <= m; j++)
      if (ys[j] < ys[i]) { t = ys[i]; ys[i] = ys[j]; ys[j] = t }
  for (i = 1; i <= m; i++) {
    line = ""
    col = 0
    for (c = 0; c < 200; c++) {
      x = left + c * pitch
      if ((ys[i], x) in at) {
        while (col < c) { line = line " "; col++ }
        line = line at[ys[i], x]
        col++
      }
    }
    print line
  }
}
