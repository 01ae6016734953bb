// A note's title and comment keep their formatting and nothing else: the tags and styles below,
// links to http and https addresses only.
var plxNoteTags = { B: [], STRONG: [], I: [], EM: [], U: [], S: [], STRIKE: [], SUB: [], SUP: [], BR: [], P: [], DIV: [],
    SPAN: [], UL: [], OL: [], LI: [], H1: [], H2: [], H3: [], H4: [], BLOCKQUOTE: [], A: ['href', 'target'] };
var plxNoteStyles = ['color', 'background-color', 'font-weight', 'font-style', 'text-decoration', 'text-align'];
function plxNoteHtml(html) {
    var doc = new DOMParser().parseFromString('<body>' + (html == null ? '' : String(html)) + '</body>', 'text/html');
    function clean(node) {
        var children = Array.prototype.slice.call(node.childNodes);
        for (var i = 0; i < children.length; i++) {
            var child = children[i];
            if (child.nodeType === 3) continue;
            if (child.nodeType !== 1) { node.removeChild(child); continue; }
            var allowed = child.namespaceURI === 'http://www.w3.org/1999/xhtml' ? plxNoteTags[child.tagName] : null;
            if (!allowed) {
                if (/^(SCRIPT|STYLE|IFRAME|OBJECT|EMBED|FORM|INPUT|BUTTON|SELECT|TEXTAREA|TEMPLATE|NOSCRIPT|TITLE|svg|math)$/i.test(child.tagName)) {
                    node.removeChild(child);
                    continue;
                }
                clean(child);
                while (child.firstChild) node.insertBefore(child.firstChild, child);
                node.removeChild(child);
                continue;
            }
            clean(child);
            var names = Array.prototype.map.call(child.attributes, function (a) { return a.name; });
            for (var k = 0; k < names.length; k++) {
                var name = names[k], value = child.getAttribute(name);
                if (name === 'style') {
                    var kept = [];
                    value.split(';').forEach(function (d) {
                        var at = d.indexOf(':');
                        if (at < 0) return;
                        var property = d.substring(0, at).trim().toLowerCase(), v = d.substring(at + 1).trim();
                        if (plxNoteStyles.indexOf(property) >= 0 && /^[#a-zA-Z0-9 ,.%'"()\-]+$/.test(v)
                            && !/([a-z\-]+)\s*\(/i.test(v.replace(/\b(rgba?|hsla?)\s*\(/gi, ''))) kept.push(property + ': ' + v);
                    });
                    if (kept.length) child.setAttribute('style', kept.join('; '));
                    else child.removeAttribute('style');
                    continue;
                }
                var keep = allowed.indexOf(name) >= 0;
                if (keep && name === 'href') keep = /^https?:\/\//i.test(value.replace(/[\x00-\x20\x7f]+/g, ''));
                if (keep && name === 'target') keep = value === '_blank';
                if (!keep) child.removeAttribute(name);
            }
            if (child.tagName === 'A' && child.hasAttribute('href')) child.setAttribute('rel', 'noopener noreferrer');
        }
    }
    clean(doc.body);
    return doc.body.innerHTML;
}
