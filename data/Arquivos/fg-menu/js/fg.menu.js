/*
 * fg.menu.js - drop-down menus with fly-out sub-menus for the buttons of a
 * Plexon web space. Written for Plexon (no registry serves such a library):
 * it gives the calls the site's pages make and nothing more.
 *
 *   $(button).menu({content: html, showSpeed: ms, flyOut: true});
 *
 * A click on the button opens its menu below it inside a ".positionHelper"
 * wrapper (the page's zoom scales the wrappers) and closes it again; a click
 * the page triggers on an open menu puts it back under its button and keeps
 * it open, so that it follows a zoom; any other click outside closes it, in a
 * frame of the page too. Sub-menus fly out to the side while the pointer is on
 * their entry. Arrow keys, Enter and Escape work the menus from the keyboard.
 */
(function ($) {
"use strict";

var defaults = {
content: null,
width: 180,
showSpeed: 200,
flyOut: false
};

var menus = [];

function visibleLinks($list) {
    return $list.children("li").children("a").filter(":visible");
}

function Menu($button, options) {
    var self = this;
    this.options = $.extend({}, defaults, options);
    this.$button = $button;
    this.open = false;
    this.$helper = null;

    this.build = function () {
        var $helper = $('<div class="positionHelper"></div>');
        var $container = $('<div class="fg-menu-container ui-widget ui-widget-content ui-corner-all"></div>');
        $container.html(self.options.content || "");
        var $top = $container.children("ul").first();
        $top.addClass("fg-menu");
        $container.css("width", self.options.width + "px");
        $top.find("ul").addClass("fg-menu fg-menu-sub ui-widget-content ui-corner-all")
            .css("width", self.options.width + "px").hide();
        $top.find("li").each(function () {
            var $li = $(this);
            var $sub = $li.children("ul");
            if ($sub.length) {
                $li.children("a").addClass("fg-menu-indicator")
                    .append('<span class="ui-icon ui-icon-triangle-1-e"></span>');
            }
        });
        $top.find("a").addClass("ui-corner-all");
        $helper.append($container);
        $("body").append($helper);

        $container.on("mouseenter focusin", "li", function () {
            var $li = $(this);
            $li.siblings("li").find("ul").hide();
            $li.siblings("li").children("a").removeClass("ui-state-hover");
            $li.children("a").addClass("ui-state-hover");
            if (self.options.flyOut) {
                $li.children("ul").show();
            }
        });
        $container.on("mouseleave", "li", function () {
            $(this).children("ul").hide();
            $(this).children("a").removeClass("ui-state-hover");
        });
        $container.on("click", "a", function (event) {
            event.preventDefault();
            var $sub = $(this).siblings("ul");
            if ($sub.length) {
                $sub.show();
                visibleLinks($sub).first().trigger("focus");
                return;
            }
            // The entry's own onclick has run: the menu has done its work.
            self.close();
        });
        $container.on("keydown", "a", function (event) {
            var $a = $(this);
            var $li = $a.parent();
            var $links = visibleLinks($li.parent());
            var at = $links.index($a);
            var $sub = $a.siblings("ul");
            switch (event.key) {
            case "ArrowDown":
                $links.eq((at + 1) % $links.length).trigger("focus");
                break;
            case "ArrowUp":
                $links.eq((at - 1 + $links.length) % $links.length).trigger("focus");
                break;
            case "ArrowRight":
                if (!$sub.length) {
                    return;
                }
                $sub.show();
                visibleLinks($sub).first().trigger("focus");
                break;
            case "ArrowLeft":
                if ($li.parent().hasClass("fg-menu-sub")) {
                    $li.parent().hide();
                    $li.parent().parent().children("a").trigger("focus");
                }
                break;
            case "Escape":
                self.close();
                self.$button.trigger("focus");
                break;
            default:
                return;
            }
            event.preventDefault();
        });
        return $helper;
    };

    this.place = function () {
        var box = self.$button[0].getBoundingClientRect();
        self.$helper.css({
            left: (box.left + window.pageXOffset) + "px",
            top: (box.bottom + window.pageYOffset) + "px"
        });
    };

    this.show = function (focusFirst) {
        $.each(menus, function (i, other) {
            if (other !== self) {
                other.close();
            }
        });
        if (!self.$helper) {
            self.$helper = self.build();
        }
        self.$helper.find("ul.fg-menu-sub").hide();
        self.$helper.show();
        self.place();
        self.$helper.children().stop(true, true).css("opacity", 0)
            .animate({opacity: 1}, self.options.showSpeed);
        self.$button.addClass("ui-state-active").attr("aria-expanded", "true");
        self.open = true;
        self.kept = false;
        if (focusFirst) {
            visibleLinks(self.$helper.find("ul.fg-menu").first()).first().trigger("focus");
        }
    };

    this.close = function () {
        if (!self.open) {
            return;
        }
        self.open = false;
        self.$helper.hide();
        self.$button.removeClass("ui-state-active").attr("aria-expanded", "false");
    };

    $button.attr({"aria-haspopup": "true", "aria-expanded": "false"});
    $button.on("click", function (event) {
        event.preventDefault();
        if (event.isTrigger) {
            // The page asks an open menu to follow its button (after a zoom).
            if (self.open) {
                self.place();
                self.kept = true;
            }
            return;
        }
        if (self.open) {
            self.close();
        } else {
            // A key press (detail 0) moves into the menu; a pointer leaves the focus where it is.
            self.show(event.detail === 0);
        }
    });
    $button.on("keydown", function (event) {
        if (event.key === "ArrowDown" && !self.open) {
            event.preventDefault();
            self.show(true);
        }
    });
}

// A click elsewhere closes the open menus, but for those the page has just
// asked to follow their buttons (its zoom buttons do so as they scale the site).
$(document).on("click", function (event) {
    if (event.isTrigger) {
        return;
    }
    $.each(menus, function (i, menu) {
        if (!menu.open || menu.$button[0].contains(event.target) || menu.$helper[0].contains(event.target)) {
            return;
        }
        if (menu.kept) {
            menu.kept = false;
        } else {
            menu.close();
        }
    });
});

// A click into the central frame (or another frame) reaches no handler of
// this page, but moves the focus out of its window: that closes the open
// menus as a click elsewhere does, so none stays over the frame's content.
$(window).on("blur", function () {
    $.each(menus, function (i, menu) {
        menu.close();
    });
});

// Escape closes every open menu, wherever the focus is.
$(document).on("keydown", function (event) {
    if (event.key === "Escape") {
        $.each(menus, function (i, menu) {
            menu.close();
        });
    }
});

$.fn.menu = function (options) {
    return this.each(function () {
        menus.push(new Menu($(this), options));
    });
};
$.fn.menu.defaults = defaults;

}(jQuery));
