// The picture on the page: as large as the viewport lets it be, beside or
// above the keys, the same place and size for the text and the graphics
// screen, sharply scaled: the largest whole step by nearest neighbour, the
// rest by the browser's linear filter, as the window scales it.
mergeInto(LibraryManager.library, {
  $PX10View: {
    picture: null, // a canvas of the picture at its own size
    enlarged: null, // the same at the whole step
    side: 280, // CSS pixels the keys take beside the picture
    // CSS pixels kept for the compact legend below it in landscape: at
    // 1024x768 the picture keeps 85 % of the height.
    under: 115,
    shown: null, // the viewport and plan laid out last

    // The largest 4:3 area of so many device pixels (as picture_area.h).
    areaIn: function (width, height) {
      var fit = Math.min(width / 640, height / 480);
      var w = Math.max(1, Math.min(Math.floor(width), Math.round(640 * fit)));
      var h = Math.max(1, Math.min(Math.floor(height), Math.floor((w * 480) / 640)));
      return { width: w, height: h };
    },

    // Where picture and keys go in a viewport of CSS pixels: in portrait the
    // picture across the whole width with the keys below; in landscape the
    // larger picture of keys beside or keys below. Fixed room for the keys,
    // so that the picture never moves when they change.
    arrange: function (width, height, ratio) {
      if (height > width) {
        return { beside: false, area: PX10View.areaIn(width * ratio, width * ratio) };
      }
      var beside = PX10View.areaIn((width - PX10View.side) * ratio, height * ratio);
      var below = PX10View.areaIn(width * ratio, (height - PX10View.under) * ratio);
      return beside.width >= below.width ? { beside: true, area: beside }
                                         : { beside: false, area: below };
    },

    // The device keyboard takes part of the viewport's height while a field
    // has it: the picture then stays as it was, in its place.
    keyboardUp: function (width, height) {
      var shown = PX10View.shown;
      return shown !== null && document.activeElement === document.getElementById('typing') &&
             width === shown.width && height < shown.height;
    },

    layout: function () {
      var ratio = window.devicePixelRatio || 1;
      var width = document.documentElement.clientWidth;
      var height = window.innerHeight;
      if (PX10View.keyboardUp(width, height)) {
        PX10View.draw();
        return;
      }
      var plan = PX10View.arrange(width, height, ratio);
      PX10View.shown = { width: width, height: height };
      var canvas = document.getElementById('screen');
      var below = document.getElementById('below');
      document.querySelector('main').classList.toggle('beside', plan.beside);
      if (canvas.width !== plan.area.width || canvas.height !== plan.area.height) {
        canvas.width = plan.area.width;
        canvas.height = plan.area.height;
      }
      var shownWidth = plan.area.width / ratio;
      var shownHeight = plan.area.height / ratio;
      canvas.style.width = shownWidth + 'px';
      canvas.style.height = shownHeight + 'px';
      // On whole device pixels: half a pixel off would blur it all.
      var left = plan.beside ? 0 : Math.floor((width * ratio - plan.area.width) / 2) / ratio;
      canvas.style.marginLeft = left + 'px';
      below.style.width = (plan.beside ? width - shownWidth : width) + 'px';
      below.style.height = (plan.beside ? height : Math.max(0, height - shownHeight)) + 'px';
      PX10View.draw();
    },

    draw: function () {
      var source = PX10View.picture;
      var canvas = document.getElementById('screen');
      if (!source) {
        return;
      }
      var enlarged = PX10View.enlarged;
      var width = source.width * Math.max(1, Math.floor(canvas.width / source.width));
      var height = source.height * Math.max(1, Math.floor(canvas.height / source.height));
      if (enlarged.width !== width || enlarged.height !== height) {
        enlarged.width = width;
        enlarged.height = height;
      }
      var whole = enlarged.getContext('2d');
      whole.imageSmoothingEnabled = false;
      whole.drawImage(source, 0, 0, width, height);
      var shown = canvas.getContext('2d');
      shown.imageSmoothingEnabled = true;
      shown.imageSmoothingQuality = 'low'; // linear, as the window filters
      shown.drawImage(enlarged, 0, 0, canvas.width, canvas.height);
    },

    show: function (pixels, width, height) {
      if (!PX10View.picture) {
        PX10View.picture = document.createElement('canvas');
        PX10View.enlarged = document.createElement('canvas');
      }
      var picture = PX10View.picture;
      if (picture.width !== width || picture.height !== height) {
        picture.width = width;
        picture.height = height;
        document.getElementById('screen').dataset.picture = width + 'x' + height;
      }
      picture.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
      PX10View.draw();
    },

    // The text cell under a pointer event, or null beside the picture.
    cellAt: function (event) {
      var picture = PX10View.picture;
      var box = document.getElementById('screen').getBoundingClientRect();
      if (!picture || box.width === 0 || box.height === 0) {
        return null;
      }
      var x = ((event.clientX - box.left) * picture.width) / box.width;
      var y = ((event.clientY - box.top) * picture.height) / box.height;
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) {
        return null;
      }
      return { row: Math.floor(y / 16) + 1, col: Math.floor(x / 8) + 1 };
    },
  },
});
