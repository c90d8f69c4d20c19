// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a school's learning platform (Moodle, Éléa...), launched from
// a SCORM package: it finds the platform's API by the standard search and
// tells it each answer and the score of the first series played to its
// end, in either edition's words. What is sent is the engine's: the counts,
// the verdict, the question's identifier, the score and its maximum; this
// module writes them down, with the times. Nothing else about the child
// leaves the page: the platform knows who the pupil is.
//
// The platform's calls are synchronous, and a platform may be slow, answer
// "false" or throw: the child's answer is shown first, and the platform is
// told after the next frame, one call a task, every failure caught and said
// in the browser's console only, with the API's own code and diagnostic.

// Each edition's API: its name on a window, its calls and its data model.
const editions = [
    {
        name: 'SCORM 2004',
        api: 'API_1484_11',
        calls: { start: 'Initialize', get: 'GetValue', set: 'SetValue', commit: 'Commit', finish: 'Terminate',
            error: 'GetLastError', diagnostic: 'GetDiagnostic' },
        // "Not initialized": a value the platform was given none of.
        unset: ['403'],
        status: 'cmi.completion_status',
        fresh: ['', 'not attempted', 'unknown'],
        graded: ['completed'],
        count: 'cmi.interactions._count',
        passing: 'cmi.scaled_passing_score',
        sessionTime: 'cmi.session_time',
        duration: isoDuration,
        interaction: (n, a) => [
            [`cmi.interactions.${n}.id`, a.identifier],
            [`cmi.interactions.${n}.type`, 'numeric'],
            [`cmi.interactions.${n}.timestamp`, timestamp(a.answeredAt)],
            [`cmi.interactions.${n}.correct_responses.0.pattern`, `${a.expected}[:]${a.expected}`],
            [`cmi.interactions.${n}.learner_response`, String(a.given)],
            [`cmi.interactions.${n}.result`, a.right ? 'correct' : 'incorrect'],
            [`cmi.interactions.${n}.latency`, isoDuration(a.latency)],
        ],
        score: (score, maxScore, passing) => {
            const scaled = Number((score / maxScore).toFixed(7));
            return [
                ['cmi.score.min', '0'],
                ['cmi.score.max', String(maxScore)],
                ['cmi.score.raw', String(score)],
                ['cmi.score.scaled', String(scaled)],
                ['cmi.completion_status', 'completed'],
                ...(passing === null ? [] : [['cmi.success_status', scaled >= passing ? 'passed' : 'failed']]),
            ];
        },
    },
    {
        name: 'SCORM 1.2',
        api: 'API',
        calls: { start: 'LMSInitialize', get: 'LMSGetValue', set: 'LMSSetValue', commit: 'LMSCommit',
            finish: 'LMSFinish', error: 'LMSGetLastError', diagnostic: 'LMSGetDiagnostic' },
        unset: [],
        status: 'cmi.core.lesson_status',
        fresh: ['', 'not attempted'],
        graded: ['completed', 'passed', 'failed'],
        count: 'cmi.interactions._count',
        // In points, as the raw score is: the edition compares the two.
        passing: 'cmi.student_data.mastery_score',
        sessionTime: 'cmi.core.session_time',
        duration: timespan,
        interaction: (n, a) => [
            [`cmi.interactions.${n}.id`, a.identifier],
            [`cmi.interactions.${n}.type`, 'numeric'],
            [`cmi.interactions.${n}.time`, timeOfDay(a.answeredAt)],
            [`cmi.interactions.${n}.correct_responses.0.pattern`, String(a.expected)],
            [`cmi.interactions.${n}.student_response`, String(a.given)],
            [`cmi.interactions.${n}.result`, a.right ? 'correct' : 'wrong'],
            [`cmi.interactions.${n}.latency`, timespan(a.latency)],
        ],
        score: (score, maxScore, passing) => [
            ['cmi.core.score.min', '0'],
            ['cmi.core.score.max', String(maxScore)],
            ['cmi.core.score.raw', String(score)],
            ['cmi.core.lesson_status', passing === null ? 'completed' : score >= passing ? 'passed' : 'failed'],
        ],
    },
];

const two = (n) => String(n).padStart(2, '0');

// Milliseconds as whole hours, minutes and seconds to the hundredth.
function parts(milliseconds) {
    const hundredths = Math.max(0, Math.round(milliseconds / 10));
    return { hours: Math.floor(hundredths / 360000), minutes: Math.floor(hundredths / 6000) % 60,
        seconds: (hundredths % 6000) / 100 };
}

// SCORM 1.2's CMITimespan: HHHH:MM:SS.SS, the hours in two to four digits.
function timespan(milliseconds) {
    const { hours, minutes, seconds } = parts(Math.min(milliseconds, 9999 * 3600000));
    return `${two(hours)}:${two(minutes)}:${seconds.toFixed(2).padStart(5, '0')}`;
}

// SCORM 2004's duration, as ISO 8601 writes it: PT1H2M3.45S.
function isoDuration(milliseconds) {
    const { hours, minutes, seconds } = parts(milliseconds);
    return `PT${hours}H${minutes}M${Number(seconds.toFixed(2))}S`;
}

// SCORM 1.2's time of day, HH:MM:SS, on the device's clock.
function timeOfDay(date) {
    return `${two(date.getHours())}:${two(date.getMinutes())}:${two(date.getSeconds())}`;
}

// SCORM 2004's timestamp, YYYY-MM-DDThh:mm:ss, on the device's clock.
function timestamp(date) {
    return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}T${timeOfDay(date)}`;
}

// The API on this window, if one edition's is there; a window of another
// origin will not even be looked at.
function apiOn(win) {
    for (const edition of editions) {
        try {
            const api = win[edition.api];
            if (api && typeof api[edition.calls.start] === 'function')
                return { api, edition };
        } catch (refused) {
            return null;
        }
    }
    return null;
}

// The standard search: this window and its parents, then the window that
// opened it and that one's parents; the nearest API wins, 2004's where a
// window has both.
function searchFrom(win) {
    for (let k = 0; win && k < 500; ++k) {
        const found = apiOn(win);
        if (found)
            return found;
        let parent = null;
        try {
            parent = win.parent;
        } catch (refused) {
            return null;
        }
        if (!parent || parent === win)
            break;
        win = parent;
    }
    return null;
}

export function findPlatform(win = window) {
    const opener = (w) => {
        try {
            return w.opener || null;
        } catch (refused) {
            return null;
        }
    };
    let top = null;
    try {
        top = win.top;
    } catch (refused) {
        top = null;
    }
    return searchFrom(win) || searchFrom(opener(win)) || (top && searchFrom(opener(top))) || null;
}

// The session with the platform, as the page's handlers tell it what
// happens: a question asked, an answer, the end of a series, the child
// leaving. texts: the page's, with the notes; right: the engine's verdict
// of a right answer.
export class Gradebook {
    constructor({ api, edition }, texts, right) {
        this.api = api;
        this.edition = edition;
        this.texts = texts;
        this.right = right;
        this.queue = [];
        this.scheduled = false;
        this.dead = false;        // the platform refused the session
        this.finished = false;
        this.graded = false;      // a series' score is recorded, in this launch or before
        this.counted = false;     // the series just ended is the one recorded
        this.next = 0;            // the next interaction's number
        this.passing = null;
        this.started = performance.now();
        this.askedAt = this.started;
        this.later(() => this.open());
        addEventListener('pagehide', () => this.left());
    }

    // Initialized, or not at all; what the platform already holds: a score
    // recorded by an earlier launch of the same attempt, the interactions
    // so far, a passing score.
    open() {
        if (!this.call('start', '')) {
            this.dead = true;
            this.queue = [];
            return;
        }
        const status = this.get(this.edition.status);
        if (this.edition.fresh.includes(status))
            this.set(this.edition.status, 'incomplete');
        this.graded = this.graded || this.edition.graded.includes(status);
        this.next = Math.max(this.next, Number(this.get(this.edition.count)) || 0);
        const passing = this.get(this.edition.passing);
        this.passing = passing === '' || Number.isNaN(Number(passing)) ? null : Number(passing);
    }

    asked() {
        this.askedAt = performance.now();
    }

    // An answer judged: an interaction, with the time since the question
    // was put or answered last; the score at the end of the first series
    // played to its end; a commit once the question is over.
    answered(answer) {
        if (this.finished || this.dead)
            return;
        const now = performance.now();
        const record = { identifier: answer.identifier, given: answer.given, expected: answer.expected,
            right: answer.verdict === this.right, answeredAt: new Date(), latency: now - this.askedAt };
        this.askedAt = now;
        this.later(() => {
            const n = this.next++;
            for (const [element, value] of this.edition.interaction(n, record))
                this.set(element, value);
        });
        if (answer.endsSeries) {
            this.counted = !this.graded;
            this.graded = true;
            if (this.counted) {
                const { score, maxScore } = answer;
                this.later(() => {
                    for (const [element, value] of this.edition.score(score, maxScore, this.passing))
                        this.set(element, value);
                });
            }
        }
        if (answer.movesOn)
            this.later(() => this.call('commit', ''));
    }

    // The note the idle screen shows after a series: whether the teacher
    // gets its score.
    ended() {
        if (this.finished || this.dead)
            return null;
        return this.counted ? this.texts.countedNote : this.texts.practiceNote;
    }

    // "Quitter", the tab closed or the page hidden for good, whichever comes
    // first: what is still to say is said now, then the session ends.
    left() {
        if (this.finished)
            return;
        this.finished = true;
        while (this.queue.length && !this.dead)
            this.queue.shift()();
        if (this.dead)
            return;
        this.set(this.edition.sessionTime, this.edition.duration(performance.now() - this.started));
        this.call('finish', '');
    }

    // After the next frame, once what the child did is on the screen.
    later(task) {
        this.queue.push(task);
        if (this.scheduled)
            return;
        this.scheduled = true;
        const run = () => setTimeout(() => this.runOne());
        if (document.visibilityState === 'visible')
            requestAnimationFrame(run);
        else
            run();
    }

    // One task a turn of the browser's loop, so that a slow platform lets
    // the child's clicks through between its calls.
    runOne() {
        const task = this.queue.shift();
        if (task && !this.dead)
            task();
        if (this.queue.length && !this.dead)
            setTimeout(() => this.runOne());
        else
            this.scheduled = false;
    }

    get(element) {
        const value = this.invoke('get', [element], () => ['0', ...this.edition.unset].includes(this.lastError()));
        return value === undefined || value === null ? '' : String(value);
    }

    set(element, value) {
        return this.call('set', element, value);
    }

    // A call that answers "true" or "false".
    call(name, ...args) {
        return this.invoke(name, args, (result) => String(result) === 'true') !== undefined;
    }

    // The API's call, its failure said in the console; undefined when it
    // failed.
    invoke(name, args, succeeded) {
        const call = this.edition.calls[name];
        const said = `${this.edition.name} ${call}(${args.map((a) => JSON.stringify(a)).join(', ')})`;
        let result;
        try {
            result = this.api[call](...args);
        } catch (error) {
            console.warn(`${said} threw:`, error);
            return undefined;
        }
        if (succeeded(result))
            return result;
        const code = this.lastError();
        let diagnostic = '';
        try {
            diagnostic = String(this.api[this.edition.calls.diagnostic](code));
        } catch (error) {
            diagnostic = String(error);
        }
        console.warn(`${said} gave ${JSON.stringify(result)}: error ${code}, ${diagnostic}`);
        return undefined;
    }

    lastError() {
        try {
            return String(this.api[this.edition.calls.error]());
        } catch (error) {
            return 'unknown';
        }
    }
}
