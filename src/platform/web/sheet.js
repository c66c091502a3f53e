// The result sheet on the page: the browser's print dialog with the sheet
// as text, and a link to download it while the screen can print one.
mergeInto(LibraryManager.library, {
  $PX10Sheet__deps: ['$PX10Page', '$PX10Reading'],
  $PX10Sheet: {
    downloadUrl: null,

    offer: function (sheet) {
      if (PX10Sheet.downloadUrl) {
        URL.revokeObjectURL(PX10Sheet.downloadUrl);
      }
      var file = new Blob([sheet], { type: 'text/plain;charset=utf-8' });
      PX10Sheet.downloadUrl = URL.createObjectURL(file);
      var download = PX10Page.element('download');
      download.href = PX10Sheet.downloadUrl;
      download.hidden = false;
      PX10Page.layout();
      return download;
    },

    // The sheet's link goes once the screen can print no more.
    withdraw: function () {
      var download = PX10Page.element('download');
      if (PX10Sheet.downloadUrl) {
        URL.revokeObjectURL(PX10Sheet.downloadUrl);
        PX10Sheet.downloadUrl = null;
      }
      download.removeAttribute('href');
      download.hidden = true;
    },
  },

  px10_page_print__deps: ['$PX10Sheet'],
  px10_page_print: function (title, text, length) {
    var sheet = UTF8ArrayToString(HEAPU8, text, length);
    PX10Page.element('sheet').textContent = sheet;
    var download = PX10Sheet.offer(sheet);
    var link = 'Es lässt sich auch als Textdatei speichern: mit Tab zum Link „' +
               download.textContent + '“ unter dem Bild.';
    if (typeof window.print === 'function') {
      var pageTitle = document.title;
      document.title = 'PX10 \u2013 ' + UTF8ToString(title);
      window.print();
      document.title = pageTitle;
      PX10Reading.announce(['Das Ergebnisblatt ist an den Druck gegeben.', link]);
    } else {
      download.click();
      PX10Reading.announce(['Das Ergebnisblatt ist als Textdatei ' + download.download +
                            ' heruntergeladen.', link]);
    }
  },
});
