// The picture key of the page (F2, which no browser takes, or the key
// "Bild speichern"): the program hands over the PNG file of the screen on
// show, the same bytes the window saves, and the browser downloads it as
// px10-YYYY-MM-DD-HHMMSS.png; the live region says so.
mergeInto(LibraryManager.library, {
  $PX10Picture: {
    // Kept the page's own, beside the screen's keys, on every screen.
    key: { picture: true, code: 0, label: 'F2', brief: 'Bild speichern',
           help: 'das Bild des Bildschirms als PNG-Datei speichern, etwa für ein Arbeitsblatt' },
    keepUrlMs: 60000,

    isKey: function (event) {
      return event.key === 'F2' && !event.shiftKey && !event.altKey && !event.ctrlKey &&
             !event.metaKey;
    },

    fileName: function (time) {
      var two = function (number) {
        return String(number).padStart(2, '0');
      };
      return 'px10-' + time.getFullYear() + '-' + two(time.getMonth() + 1) + '-' +
             two(time.getDate()) + '-' + two(time.getHours()) + two(time.getMinutes()) +
             two(time.getSeconds()) + '.png';
    },
  },

  px10_page_picture__deps: ['$PX10Picture', '$PX10Reading'],
  px10_page_picture: function (png, length) {
    var file = new Blob([HEAPU8.slice(png, png + length)], { type: 'image/png' });
    var url = URL.createObjectURL(file);
    var link = document.createElement('a');
    link.href = url;
    link.download = PX10Picture.fileName(new Date());
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(url);
    }, PX10Picture.keepUrlMs);
    PX10Reading.announce(['Das Bild des Bildschirms ist als ' + link.download +
                          ' heruntergeladen.']);
  },
});
