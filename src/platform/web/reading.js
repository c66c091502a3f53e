// The screen for screen readers: the text mirror beside the canvas holds
// every row of the screen, the live region announces what is new, and the
// canvas is labelled with what it shows.
mergeInto(LibraryManager.library, {
  $PX10Reading: {
    lines: function (text) {
      return text.split('\n').slice(0, -1);
    },

    // One element a row, changed only where the row changed.
    mirror: function (rows) {
      var mirror = document.getElementById('mirror');
      while (mirror.children.length > rows.length) {
        mirror.lastElementChild.remove();
      }
      while (mirror.children.length < rows.length) {
        mirror.appendChild(document.createElement('div'));
      }
      rows.forEach(function (row, i) {
        var element = mirror.children[i];
        if (element.textContent !== row) {
          element.textContent = row;
        }
      });
    },

    announce: function (lines) {
      var news = document.getElementById('news');
      news.replaceChildren.apply(news, lines.map(function (line) {
        var paragraph = document.createElement('p');
        paragraph.textContent = line;
        return paragraph;
      }));
    },
  },

  px10_page_read__deps: ['$PX10Reading'],
  px10_page_read: function (rows, label, news) {
    PX10Reading.mirror(PX10Reading.lines(UTF8ToString(rows)));
    document.getElementById('screen').setAttribute('aria-label', UTF8ToString(label));
    var lines = PX10Reading.lines(UTF8ToString(news));
    if (lines.length > 0) {
      PX10Reading.announce(lines);
    }
  },
});
