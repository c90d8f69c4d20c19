// SPDX-License-Identifier: GPL-3.0-or-later
// An ESLint rule for what eslint-plugin-compat does not see, from MDN's
// data on the browsers (@mdn/browser-compat-data): a method or property of
// an object the page holds (cell.inert, dialog.requestClose(),
// cells.toSorted()), which the plugin cannot tell the type of, and a
// global newer than the plugin's own data. A name is reported when every
// API that has it is missing from one of the browsers of the browserslist
// (web/package.json): then whatever the object is, that browser lacks it.
// A name that some API of every browser has (close, at, findLast) is left
// alone.
import { createRequire } from 'node:module';
import browserslist from 'browserslist';

const require = createRequire(import.meta.url);
const bcd = require('@mdn/browser-compat-data');

// browserslist's names of the browsers, and MDN's, and how to say them.
const families = {
    safari: ['safari', 'Safari'], ios_saf: ['safari_ios', 'iOS Safari'], firefox: ['firefox', 'Firefox'],
    chrome: ['chrome', 'Chrome'], edge: ['edge', 'Edge'], and_chr: ['chrome_android', 'Chrome for Android'],
    and_ff: ['firefox_android', 'Firefox for Android'], samsung: ['samsunginternet_android', 'Samsung Internet'],
    opera: ['opera', 'Opera'],
};

function versionOf(text) {
    return String(text).split('-')[0].split('.').map(Number);
}

function before(a, b) {
    for (let i = 0; i < Math.max(a.length, b.length); ++i) {
        if ((a[i] || 0) !== (b[i] || 0))
            return (a[i] || 0) < (b[i] || 0);
    }
    return false;
}

// The oldest version of each browser that the list asks for.
function oldest(targets) {
    const found = new Map();
    for (const target of targets) {
        const [name, version] = target.split(' ');
        if (!families[name] || version === 'TP')
            continue;
        const v = versionOf(version);
        if (!found.has(name) || before(v, found.get(name)))
            found.set(name, v);
    }
    return found;
}

// Whether MDN says the browser has it at that version: an entry without a
// flag, a prefix or another name, added by then and not removed.
function has(compat, family, version) {
    const entries = [].concat(compat.support[family] || []);
    return entries.some((entry) => {
        if (entry.flags || entry.prefix || entry.alternative_name)
            return false;
        const added = entry.version_added;
        if (added === true)
            return true;
        if (typeof added !== 'string' || added === 'preview')
            return false;
        if (before(version, versionOf(added.replace('≤', ''))))
            return false;
        const removed = entry.version_removed;
        return !(typeof removed === 'string' && !before(version, versionOf(removed.replace('≤', ''))));
    });
}

// The interfaces the page's code can reach: the window, the document and
// its elements, their events, and what the page reads with them. A name
// is looked up among theirs only: a property of the engine's results
// (reasons, layout) is no more an API of WebGPU or WebXR because one of
// those has it too. Another interface goes here once the page uses it.
const reached = new Set([
    'Window', 'Document', 'DocumentFragment', 'Node', 'Element', 'EventTarget', 'CharacterData', 'Text',
    'DOMTokenList', 'NodeList', 'HTMLCollection', 'Range', 'Selection', 'ShadowRoot', 'MutationObserver',
    'ResizeObserver', 'IntersectionObserver', 'Navigator', 'Clipboard', 'Location', 'History', 'Screen',
    'Performance', 'CSSStyleDeclaration', 'CSS', 'StyleSheet', 'CSSStyleSheet', 'MediaQueryList', 'FontFace',
    'FontFaceSet', 'TextDecoder', 'TextEncoder', 'URL', 'URLSearchParams', 'Blob', 'AbortController',
    'AbortSignal', 'DOMRect', 'DOMRectReadOnly', 'CanvasRenderingContext2D', 'ImageData', 'ValidityState',
    'ElementInternals', 'Storage', 'DOMParser', 'XMLSerializer', 'Event', 'UIEvent', 'MouseEvent', 'PointerEvent',
    'KeyboardEvent', 'FocusEvent', 'InputEvent', 'TouchEvent', 'CustomEvent', 'WheelEvent', 'ErrorEvent',
    'PromiseRejectionEvent', 'PageTransitionEvent', 'HashChangeEvent', 'PopStateEvent', 'ClipboardEvent',
    'SecurityPolicyViolationEvent', 'AnimationEvent', 'TransitionEvent', 'SubmitEvent', 'ToggleEvent',
]);
const reachable = (name) => reached.has(name) || /^(HTML|SVG)\w*Element$/.test(name);

// The members, by name: those of an object, whatever object has it (the
// interfaces' and the prototypes' of the built-ins: cell.inert,
// cells.toSorted()), and the static ones by their owner's name too
// (Object.groupBy, AbortSignal.timeout).
function membersOf() {
    const byName = new Map();
    const statics = new Map();
    const add = (owner, tree, shared, isStatic) => {
        for (const [key, feature] of Object.entries(tree)) {
            if (key === '__compat' || key === owner || !feature.__compat || /_event$|_support$/.test(key))
                continue;
            const name = key.replace(/_static$/, '');
            if (!/^[A-Za-z_$][\w$]*$/.test(name))
                continue;
            const api = { api: `${owner}.${name}`, compat: feature.__compat };
            if (isStatic(key, feature)) {
                statics.set(`${owner}.${name}`, api);
            } else if (shared) {
                if (!byName.has(name))
                    byName.set(name, []);
                byName.get(name).push(api);
            }
        }
    };
    for (const [owner, tree] of Object.entries(bcd.api))
        add(owner, tree, reachable(owner), (key) => key.endsWith('_static'));
    for (const [owner, tree] of Object.entries(bcd.javascript.builtins))
        add(owner, tree, true, (key, feature) => !/\.prototype\./.test(feature.__compat.spec_url || ''));
    return { byName, statics };
}

// A global: an interface, a built-in, a function of its own, or a member
// of the window (requestIdleCallback).
function globalNamed(name) {
    for (const [api, feature] of [[name, bcd.api[name]], [name, bcd.javascript.builtins[name]],
        [`Window.${name}`, bcd.api.Window[name]]]) {
        if (feature && feature.__compat)
            return { api, compat: feature.__compat };
    }
    return null;
}

const { byName: members, statics } = membersOf();
const floors = new Map();

function floorOf(filename) {
    if (!floors.has(filename))
        floors.set(filename, oldest(browserslist(undefined, { path: filename })));
    return floors.get(filename);
}

// What the first browser of the list that lacks every one of these APIs
// says: the browser and its version, and when each came to it, if ever.
function missing(apis, floor) {
    for (const [name, version] of floor) {
        const [family, said] = families[name];
        if (apis.every(({ compat }) => !has(compat, family, version))) {
            const since = apis.map(({ api, compat }) => {
                const entry = [].concat(compat.support[family] || [])[0];
                const added = entry && typeof entry.version_added === 'string' ? entry.version_added : null;
                return added ? `${api} since ${added}` : `${api} never`;
            });
            return `${said} ${version.join('.')} (${since.join(', ')})`;
        }
    }
    return null;
}

const rule = {
    meta: {
        type: 'problem',
        docs: { description: 'no API that a browser of the browserslist lacks, by MDN' },
        schema: [],
    },
    create(context) {
        const floor = floorOf(context.filename);
        const report = (node, name, apis) => {
            const lacking = missing(apis, floor);
            if (lacking)
                context.report({ node, message: `${name} is not in ${lacking}` });
        };
        return {
            MemberExpression(node) {
                if (node.computed || node.property.type !== 'Identifier')
                    return;
                const name = node.property.name;
                const owned = node.object.type === 'Identifier' && statics.get(`${node.object.name}.${name}`);
                const apis = owned ? [owned] : members.get(name);
                if (apis)
                    report(node.property, owned ? owned.api : name, apis);
            },
            'Program:exit'(program) {
                const scope = context.sourceCode.getScope(program);
                for (const reference of scope.through) {
                    const api = globalNamed(reference.identifier.name);
                    if (api)
                        report(reference.identifier, reference.identifier.name, [api]);
                }
            },
        };
    },
};

export default { rules: { floor: rule } };
