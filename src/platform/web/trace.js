// The trace's side of the page: its sounds scheduled in Web Audio from the
// description the program hands over (page_sound.h), each cue announced when
// its time comes, and the point's caption below the picture (the program
// announces it with what the step did).
mergeInto(LibraryManager.library, {
  $PX10Trace: {
    playing: null, // the oscillators and timers of the sound that plays
    timbres: ['sine', 'triangle'],

    // The lines of page_sound.h.
    parse: function (text) {
      var sound = { lengthMs: 0, level: 0, fadeMs: 0, tones: [], marks: [], cues: [] };
      text.split('\n').forEach(function (line) {
        var fields = line.split(' ');
        var n = fields.slice(1).map(Number);
        if (fields[0] === 'sound') {
          sound.lengthMs = n[0];
          sound.level = n[1];
          sound.fadeMs = n[2];
        } else if (fields[0] === 'tone') {
          sound.tones.push({ startMs: n[0], lengthMs: n[1], hz: n[2], pan: n[3], timbre: fields[5] });
        } else if (fields[0] === 'mark') {
          sound.marks.push({ atMs: n[0], hz: n[1], lengthMs: n[2], decayMs: n[3], level: n[4],
                             pan: n[5] });
        } else if (fields[0] === 'cue') {
          sound.cues.push({ atMs: n[0], text: fields.slice(2).join(' ') });
        }
      });
      return sound;
    },

    stop: function () {
      var playing = PX10Trace.playing;
      PX10Trace.playing = null;
      if (!playing) {
        return;
      }
      playing.oscillators.forEach(function (oscillator) {
        oscillator.stop();
        oscillator.disconnect();
      });
      playing.timers.forEach(clearTimeout);
    },

    // Segments without a gap between them are one tone whose pitch steps: a
    // sine and a triangle at that pitch through one panner, the segment's
    // timbre heard, faded in and out only beside silence.
    scheduleTones: function (audio, sound, start, playing) {
      if (sound.tones.length === 0) {
        return;
      }
      var panner = audio.createStereoPanner();
      panner.connect(audio.destination);
      var voices = {};
      PX10Trace.timbres.forEach(function (timbre) {
        var oscillator = audio.createOscillator();
        oscillator.type = timbre;
        var volume = audio.createGain();
        volume.gain.setValueAtTime(0, start);
        oscillator.connect(volume);
        volume.connect(panner);
        oscillator.start(start);
        oscillator.stop(start + sound.lengthMs / 1000);
        voices[timbre] = { pitch: oscillator.frequency, gain: volume.gain };
        playing.oscillators.push(oscillator);
      });
      var joined = function (a, b) {
        return a && b && Math.abs(a.startMs + a.lengthMs - b.startMs) < 1e-6;
      };
      sound.tones.forEach(function (tone, i) {
        var at = start + tone.startMs / 1000;
        var end = at + tone.lengthMs / 1000;
        var fade = Math.min(sound.fadeMs / 1000, tone.lengthMs / 2000);
        PX10Trace.timbres.forEach(function (timbre) {
          voices[timbre].pitch.setValueAtTime(tone.hz, at);
          if (timbre !== tone.timbre) {
            voices[timbre].gain.setValueAtTime(0, at);
          }
        });
        panner.pan.setValueAtTime(tone.pan, at);
        var gain = voices[tone.timbre].gain;
        if (joined(sound.tones[i - 1], tone)) {
          gain.setValueAtTime(sound.level, at);
        } else {
          gain.setValueAtTime(0, at);
          gain.linearRampToValueAtTime(sound.level, at + fade);
        }
        if (!joined(tone, sound.tones[i + 1])) {
          gain.setValueAtTime(sound.level, end - fade);
          gain.linearRampToValueAtTime(0, end);
        }
      });
    },

    // A mark: a sine that starts at its level and dies away.
    scheduleMarks: function (audio, sound, start, playing) {
      sound.marks.forEach(function (mark) {
        var at = start + mark.atMs / 1000;
        var oscillator = audio.createOscillator();
        oscillator.type = 'sine';
        oscillator.frequency.setValueAtTime(mark.hz, at);
        var volume = audio.createGain();
        volume.gain.setValueAtTime(mark.level, at);
        volume.gain.setTargetAtTime(0, at, mark.decayMs / 1000);
        var panner = audio.createStereoPanner();
        panner.pan.setValueAtTime(mark.pan, at);
        oscillator.connect(volume);
        volume.connect(panner);
        panner.connect(audio.destination);
        oscillator.start(at);
        oscillator.stop(at + mark.lengthMs / 1000);
        playing.oscillators.push(oscillator);
      });
    },

    play: function (sound) {
      PX10Trace.stop();
      var playing = { oscillators: [], timers: [] };
      PX10Trace.playing = playing;
      var audio = PX10Page.audio;
      if (audio) {
        var start = audio.currentTime;
        PX10Trace.scheduleTones(audio, sound, start, playing);
        PX10Trace.scheduleMarks(audio, sound, start, playing);
      }
      // Announced whether or not the page may sound.
      sound.cues.forEach(function (cue) {
        playing.timers.push(setTimeout(function () {
          PX10Trace.announce(cue.text);
        }, cue.atMs));
      });
    },

    // After what was announced with the sound, so that both are heard.
    announce: function (text) {
      var line = document.createElement('p');
      line.textContent = text;
      document.getElementById('news').appendChild(line);
    },
  },

  px10_page_sound__deps: ['$PX10Trace', '$PX10Page'],
  px10_page_sound: function (text) {
    PX10Trace.play(PX10Trace.parse(UTF8ToString(text)));
  },

  px10_page_caption: function (caption) {
    var element = document.getElementById('caption');
    element.textContent = UTF8ToString(caption);
    element.hidden = element.textContent === '';
  },
});
