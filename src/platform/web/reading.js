// The screen for screen readers: the text mirror beside the canvas holds
// every row of the screen, named by its spoken form, the live region
// announces what is new, and the canvas is labelled with what it shows and
// described by the program's sentences on it.
mergeInto(LibraryManager.library, {
  $PX10Reading: {
    lines: function (text) {
      return text.split('\n').slice(0, -1);
    },

    // One element a row, its text the screen's, its name the spoken form;
    // changed only where the row changed.
    mirror: function (rows, spoken) {
      var mirror = document.getElementById('mirror-rows');
      while (mirror.children.length > rows.length) {
        mirror.lastElementChild.remove();
      }
      while (mirror.children.length < rows.length) {
        var row = document.createElement('div');
        row.setAttribute('role', 'listitem');
        mirror.appendChild(row);
      }
      rows.forEach(function (row, i) {
        var element = mirror.children[i];
        if (element.textContent !== row) {
          element.textContent = row;
        }
        if (element.getAttribute('aria-label') !== spoken[i]) {
          element.setAttribute('aria-label', spoken[i]);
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
  px10_page_read: function (rows, spokenRows, label, description, news) {
    PX10Reading.mirror(PX10Reading.lines(UTF8ToString(rows)),
                       PX10Reading.lines(UTF8ToString(spokenRows)));
    document.getElementById('screen').setAttribute('aria-label', UTF8ToString(label));
    document.getElementById('description').textContent =
      PX10Reading.lines(UTF8ToString(description)).join(' ');
    var lines = PX10Reading.lines(UTF8ToString(news));
    if (lines.length > 0) {
      PX10Reading.announce(lines);
    }
  },
});
