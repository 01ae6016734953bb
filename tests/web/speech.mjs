// A stand-in for the browser's speech recognition, which headless Chromium has but which
// delivers nothing offline. installFakeSpeech(page) (before the page loads) gives the page a
// recogniser class that records what the page asks of it in window.speech ({ lang, starts, stops
// }) and lets a test answer with window.fakeResult(text), as if the learner had said it.
// removeSpeechApi(page) makes the page's browser one without speech recognition.

export function installFakeSpeech(page) {
    return page.addInitScript(() => {
        window.speech = { lang: [], starts: 0, stops: 0, active: null };
        class FakeRecognition {
            constructor() { this.lang = ''; this.onresult = null; }
            start() { window.speech.starts++; window.speech.lang.push(this.lang);
                      window.speech.active = this; }
            stop() { window.speech.stops++; if (window.speech.active === this) window.speech.active = null; }
            abort() { this.stop(); }
        }
        window.SpeechRecognition = FakeRecognition;
        window.webkitSpeechRecognition = FakeRecognition;
        window.fakeResult = (text) => {
            const recognition = window.speech.active;
            if (!recognition || !recognition.onresult) throw new Error('no recognition is listening');
            recognition.onresult({ results: [[{ transcript: text, confidence: 1 }]] });
        };
    });
}

export function removeSpeechApi(page) {
    return page.addInitScript(() => {
        delete window.SpeechRecognition;
        delete window.webkitSpeechRecognition;
        window.SpeechRecognition = undefined;
        window.webkitSpeechRecognition = undefined;
    });
}
