/*
 * jquery.booklet.js - a book whose pages turn, for jQuery 3.
 *
 * Written for Plexon: no registry serves a build of the Booklet plug-in that
 * runs on jQuery 3, so this file implements, under the name the pages load,
 * the calls the book pages make:
 *   $.fn.booklet.defaults            the options every book starts from;
 *   $(el).booklet()                  starts a book on el (its child elements
 *                                    are the pages) with the defaults;
 *   $(el).booklet({options})         starts it with options, or, on a started
 *                                    book, adds them (the change callback);
 *   $(el).booklet("gotopage", i)     turns to the page of index i;
 *   $(el).booklet("next" | "prev").
 * The change callback gets (event, data) with data.index, the index of the
 * left page of the spread on view. Pages carry the classes "b-page" and
 * "b-page-" + index, their content the wrap "b-wrap b-wrap-left|right"; the
 * pages on view "b-p1" (left) and "b-p2" (right), the others "b-pN"; the
 * controls "b-prev" and "b-next"; page numbers "b-counter"; the front cover
 * "b-page-cover"; a click on the closed book opens it. Pages before startingPage keep their places as blank pages,
 * so a page number always gives the same index and side.
 */
(function ($) {
    "use strict";

    function Book(element, options) {
        this.$el = $(element);
        this.options = options;
        this.build();
    }

    Book.prototype.build = function () {
        var o = this.options, $el = this.$el, self = this;
        var contents = $el.children().toArray();
        var pages = [];
        if (o.covers && contents.length) {
            pages.push({ node: contents.shift(), cover: true });
            pages.push({ node: null });
        }
        var start = Math.max(1, parseInt(o.startingPage, 10) || 1);
        for (var b = 1; b < start; b++) {
            pages.push({ node: null });
        }
        $.each(contents, function (i, node) {
            pages.push({ node: node, number: start + i });
        });
        this.firstIndex = o.covers ? 2 : 0;
        this.openIndex = o.covers && o.closed ? 0 : this.firstIndex + start - 1;
        $el.addClass("booklet").css({ width: o.width, height: o.height });
        $el.empty();
        var pageWidth = Math.floor(o.width / 2);
        this.pages = $.map(pages, function (page, index) {
            var $wrap = $("<div></div>").addClass("b-wrap").addClass(self.isLeft(index) ? "b-wrap-left" : "b-wrap-right")
                .css({ width: pageWidth - 2 * o.pagePadding, height: o.height - 2 * o.pagePadding, padding: o.pagePadding });
            var $page = $("<div></div>").addClass("b-page b-page-" + index + " b-pN")
                .css({ width: pageWidth, height: o.height, left: self.isLeft(index) ? 0 : pageWidth, display: "none" })
                .append($wrap);
            if (page.node) {
                $wrap.append(page.node);
            } else {
                $wrap.addClass("b-page-blank");
            }
            if (page.cover) {
                $wrap.addClass("b-page-cover");
            }
            if (o.pageNumbers && page.number && page.node) {
                $wrap.append($("<div></div>").addClass("b-counter").text(page.number));
            }
            $el.append($page);
            return $page;
        });
        var control = function (cls, text, title, step) {
            var $c = $("<div></div>").addClass(cls).attr("title", title)
                .append($("<span></span>").addClass("b-control-text").text(text));
            if (o.arrows) {
                $c.addClass("b-arrow").append("<div></div>");
                if (o.arrowsHide) {
                    $c.addClass("b-arrow-hide");
                }
            }
            $c.on("click", function (e) {
                e.preventDefault();
                self.turn(step);
            }).on("keydown", function (e) {
                if (e.which === 13 || e.which === 32) {
                    e.preventDefault();
                    self.turn(step);
                }
            });
            $el.append($c);
            return $c;
        };
        this.$prev = control("b-prev", o.previousControlText, o.previousControlTitle, -1);
        this.$next = control("b-next", o.nextControlText, o.nextControlTitle, 1);
        // A click on the closed book opens it, as on a printed one.
        $el.on("click", function (e) {
            if (self.index < self.firstIndex - 1 && !$(e.target).closest(".b-prev, .b-next").length) {
                self.turn(1);
            }
        });
        if (o.manual) {
            $el.find(".b-page").addClass("b-grab");
        }
        if (o.keyboard) {
            $(document).on("keydown.booklet", function (e) {
                if ($(e.target).is("input, textarea, select, [contenteditable]")) {
                    return;
                }
                if (e.which === 37) {
                    self.turn(-1);
                } else if (e.which === 39) {
                    self.turn(1);
                }
            });
        }
        this.index = null;
        this.show(this.spreadOf(this.openIndex), false);
    };

    // With covers the front cover stands alone on the right, so spreads
    // start at odd indexes; without, at even ones.
    Book.prototype.isLeft = function (index) {
        return (index + (this.options.covers ? 1 : 0)) % 2 === 0;
    };

    Book.prototype.spreadOf = function (index) {
        var shift = this.options.covers ? 1 : 0;
        return index - ((index + shift) % 2);
    };

    Book.prototype.show = function (left, animate) {
        var o = this.options, self = this;
        if (left === this.index) {
            return;
        }
        var turning = this.index !== null;
        var forward = !turning || left > this.index;
        if (turning && typeof o.before === "function") {
            o.before.call(this.$el[0], { index: left });
        }
        this.index = left;
        $.each(this.pages, function (i, $page) {
            var onView = i === left || i === left + 1;
            $page.removeClass("b-pN b-p0 b-p1 b-p2 b-p3 b-p4")
                .addClass(onView ? (i === left ? "b-p1" : "b-p2") : "b-pN")
                .css("display", onView ? "block" : "none");
        });
        var first = left <= (o.covers ? -1 : 0), last = left + 2 >= this.pages.length;
        this.$prev.toggleClass("b-disabled", first).attr("aria-disabled", first ? "true" : "false");
        this.$next.toggleClass("b-disabled", last).attr("aria-disabled", last ? "true" : "false");
        this.$el.toggleClass("b-closed", left < this.firstIndex - 1);
        if (animate && o.speed > 0) {
            // The turning leaf: a shadow that sweeps over the incoming side
            // from the fold; the pages themselves are in place at once.
            var half = Math.floor(o.width / 2);
            var $leaf = $("<div></div>").addClass(forward ? "b-shadow-f" : "b-shadow-b")
                .css({ left: forward ? half : 0, width: half, opacity: 1, zIndex: 35, pointerEvents: "none" });
            this.$el.append($leaf);
            $leaf.animate({ width: 0, left: forward ? half : half, opacity: 0 }, o.speed, o.easing, function () {
                $leaf.remove();
                if (typeof o.after === "function") {
                    o.after.call(self.$el[0], { index: left });
                }
            });
        }
        if (turning) {
            this.$el.trigger("bookletchange", [{ index: left }]);
            if (typeof o.change === "function") {
                o.change.call(this.$el[0], $.Event("bookletchange"), { index: left, options: o });
            }
        }
    };

    Book.prototype.turn = function (step) {
        var left = this.index + 2 * step;
        var lowest = this.options.covers ? -1 : 0;
        if (left < lowest || left >= this.pages.length) {
            return;
        }
        this.show(left, true);
    };

    Book.prototype.gotopage = function (index) {
        index = parseInt(index, 10);
        if (isNaN(index) || index < 0 || index >= this.pages.length) {
            return;
        }
        this.show(this.spreadOf(index), true);
    };

    $.fn.booklet = function (command, argument) {
        return this.each(function () {
            var book = $(this).data("booklet");
            if (!book) {
                var options = $.extend({}, $.fn.booklet.defaults, typeof command === "object" ? command : {});
                $(this).data("booklet", new Book(this, options));
                return;
            }
            if (typeof command === "object") {
                $.extend(book.options, command);
            } else if (command === "gotopage") {
                book.gotopage(argument);
            } else if (command === "next") {
                book.turn(1);
            } else if (command === "prev") {
                book.turn(-1);
            }
        });
    };

    $.fn.booklet.defaults = {
        name: null, width: 600, height: 400, speed: 1000, direction: "LTR", startingPage: 1,
        easing: "swing", easeIn: "swing", easeOut: "swing", covers: false, closed: false,
        autoCenter: false, pagePadding: 10, pageBorder: 0, pageNumbers: true, manual: true,
        hovers: true, hoverWidth: 50, hoverSpeed: 500, hoverThreshold: 0.25, overlays: false,
        tabs: false, tabWidth: 60, tabHeight: 20, nextControlText: "Next",
        previousControlText: "Previous", nextControlTitle: "Next", previousControlTitle: "Previous",
        arrows: false, arrowsHide: false, cursor: "pointer", hash: false, hashTitleText: " - Page ",
        keyboard: true, next: null, prev: null, auto: false, delay: 5000, pause: null, play: null,
        menu: null, pageSelector: false, chapterSelector: false, shadows: true,
        shadowTopFwdWidth: 166, shadowTopBackWidth: 166, shadowBtmWidth: 50,
        before: function () {}, after: function () {}, change: null
    };
}(jQuery));
