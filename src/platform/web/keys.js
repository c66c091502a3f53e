// The keys of the screen on show, as the program hands them over: a button
// for each on a touch device, and the legend of what each does, beside or
// below the picture. The link to the last result sheet stays only while the
// screen can print one.
mergeInto(LibraryManager.library, {
  $PX10Keys: {
    keys: [],

    // The lines of page_keys.h: CODE, PRINTS, LABEL, HELP, BRIEF by tabs.
    parse: function (text) {
      return text.split('\n').slice(0, -1).map(function (line) {
        var fields = line.split('\t');
        return { code: Number(fields[0]), prints: fields[1] === '1', label: fields[2],
                 help: fields[3], brief: fields[4] };
      });
    },

    // What a key does, in full: its help, else its few words.
    said: function (key) {
      return key.help || key.brief;
    },

    buttons: function (keys) {
      return keys.map(function (key) {
        var button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1;
        button.dataset.code = key.code;
        if (key.picture) {
          button.dataset.picture = '1';
          button.textContent = key.brief;
        }
        button.dataset.label = key.label;
        button.textContent = button.textContent || key.label;
        button.setAttribute('aria-label', key.label + ': ' + PX10Keys.said(key));
        return button;
      });
    },

    // One entry for the keys that do the same ("m" and Esc), in the order of
    // their first key: the keys, the few words, the help in full as its title.
    legend: function (keys) {
      var entries = [];
      keys.filter(function (key) {
        return key.brief !== '';
      }).forEach(function (key) {
        var same = entries.find(function (entry) {
          return entry.brief === key.brief;
        });
        if (same) {
          same.labels.push(key.label);
        } else {
          entries.push({ labels: [key.label], brief: key.brief, help: PX10Keys.said(key) });
        }
      });
      return entries.map(function (entry) {
        var item = document.createElement('div');
        var term = document.createElement('dt');
        entry.labels.forEach(function (label) {
          var kbd = document.createElement('kbd');
          kbd.textContent = label;
          term.appendChild(kbd);
        });
        var description = document.createElement('dd');
        description.textContent = entry.brief;
        if (entry.help !== entry.brief) {
          description.title = entry.help;
        }
        item.append(term, description);
        return item;
      });
    },

    // The screen's keys and, last, the page's picture key.
    show: function (keys) {
      PX10Keys.keys = keys;
      var shown = keys.concat([PX10Picture.key]);
      var row = document.getElementById('keys');
      row.replaceChildren.apply(row, PX10Keys.buttons(shown));
      var list = document.querySelector('#legend dl');
      list.replaceChildren.apply(list, PX10Keys.legend(shown));
      document.getElementById('legend').hidden = keys.length === 0;
    },

    uses: function (code) {
      return PX10Keys.keys.some(function (key) {
        return key.code === code;
      });
    },

    usesLabel: function (label) {
      return PX10Keys.keys.some(function (key) {
        return key.label === label;
      });
    },

    canPrint: function () {
      return PX10Keys.keys.some(function (key) {
        return key.prints;
      });
    },
  },

  $PX10Keys__deps: ['$PX10Picture'],
  px10_page_keys__deps: ['$PX10Keys', '$PX10Sheet'],
  px10_page_keys: function (text) {
    PX10Keys.show(PX10Keys.parse(UTF8ToString(text)));
    if (!PX10Keys.canPrint()) {
      PX10Sheet.withdraw();
    }
  },
});
