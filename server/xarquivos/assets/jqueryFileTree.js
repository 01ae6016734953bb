// jqueryFileTree.js: the folder tree of the file exchange page, a jQuery plugin.
// Shows one folder of the server as a tree whose levels are asked from the tree endpoint as
// they open; files are moved by dragging them onto a folder, and a context menu copies, cuts,
// pastes and deletes them through the page script's moveFile, copyFile and deleteFile.
// Part of Plexon. Licence: GNU GPL v2 or later.
(function ($) {
    'use strict';

    var menuBound = false;

    function hideMenu() {
        $('.context-menu').hide();
    }

    // The part of a path after its last "/", at most 800 characters.
    function lastName(path) {
        return path.substring(path.lastIndexOf('/') + 1).substring(0, 800);
    }

    // A folder's last name: without its final "/", after the last "/" that remains.
    function folderName(path) {
        var trimmed = path.charAt(path.length - 1) === '/' ? path.substring(0, path.length - 1) : path;
        return lastName(trimmed);
    }

    function withoutDots(path) {
        return path.indexOf('../') === 0 ? path.substring(3) : path;
    }

    function showMenuAt(event) {
        $('.context-menu').css({ top: (event.pageY - 15) + 'px', left: event.pageX + 'px' }).show();
    }

    // The kind of the visible tab: the last shown of tab1, tab2, tab3 counts.
    function visibleKind() {
        var kind = '';
        if ($('#tab1').is(':visible')) kind = '0';
        if ($('#tab2').is(':visible')) kind = '1';
        if ($('#tab3').is(':visible')) kind = '2';
        return kind;
    }

    $.extend($.fn, {
        fileTree: function (options, h, dire) {
            var o = $.extend({
                root: '/',
                script: 'jqueryFileTree.php',
                folderEvent: 'click',
                expandSpeed: 500,
                collapseSpeed: 500,
                expandEasing: null,
                collapseEasing: null,
                multiFolder: true,
                loadMessage: ''
            }, options || {});

            // A path relative to the root, the root written "/".
            function relative(path) {
                return path.replace(o.root, '/');
            }

            function showTree(c, t) {
                $(c).addClass('wait');
                $.post(o.script, { dir: t }, function (data) {
                    // The loading text stays until the listing is there.
                    $(c).find('.jqueryFileTree.start').remove();
                    $(c).removeClass('wait').append(data);
                    if (o.root === t) $(c).find('UL:hidden').show();
                    else $(c).find('UL:hidden').slideDown({ duration: o.expandSpeed, easing: o.expandEasing });
                    bindTree(c);
                }, 'html');
            }

            function bindTree(t) {
                hideMenu();
                $(t).find('LI A').bind(o.folderEvent, function () {
                    var link = $(this);
                    var item = link.parent();
                    var rel = link.attr('rel');
                    if (item.hasClass('directory')) {
                        if (item.hasClass('collapsed')) {
                            if (dire) dire(relative(rel));
                            if (!o.multiFolder) {
                                item.parent().find('UL').slideUp({ duration: o.collapseSpeed, easing: o.collapseEasing });
                                item.parent().find('LI.directory').removeClass('expanded').addClass('collapsed');
                            }
                            item.find('UL').remove();
                            showTree(item, escape(rel.match(/.*\//)[0]));
                            item.removeClass('collapsed').addClass('expanded');
                        } else {
                            item.find('UL').slideUp({ duration: o.collapseSpeed, easing: o.collapseEasing });
                            item.removeClass('expanded').addClass('collapsed');
                            var parent = rel.substring(0, rel.length - 1);
                            parent = parent.substring(0, parent.lastIndexOf('/') + 1);
                            if (dire) dire(relative(parent));
                        }
                    } else if (h) {
                        h(rel);
                    }
                    return false;
                });
                // Links lead nowhere: every click is the tree's.
                if (o.folderEvent.toLowerCase() !== 'click') $(t).find('LI A').bind('click', function () { return false; });

                // Drag a file onto a folder to move it.
                $('.jqueryFileTree LI.file').draggable({ revert: true, revertDuration: 0 });
                $('.jqueryFileTree LI.directory').droppable({
                    greedy: true,
                    hoverClass: 'state-hover',
                    drop: function (event, ui) {
                        var mFile = ui.draggable.find('a').first().attr('rel');
                        var mDir = $(this).find('a').first().attr('rel');
                        if (!mFile || !mDir) return;
                        moveFile(mFile.substring(0, 800), lastName(mFile), mDir.substring(0, 800), folderName(mDir));
                    }
                });

                // The context menus: one bound handler a link, replaced when the level is bound again.
                $(t).find('LI.directory > A').off('contextmenu.tree').on('contextmenu.tree', function (event) {
                    event.preventDefault();
                    event.stopPropagation();
                    $('#m_paste').off('click');
                    var chosen = $('#sel').text();
                    if (chosen === '') {
                        hideMenu();
                        return false;
                    }
                    $('#m_copy, #m_cut, .separator, #m_del').hide();
                    $('#m_paste').show();
                    showMenuAt(event);
                    var f = withoutDots($(this).attr('rel'));
                    $('#m_paste').on('click', function () {
                        hideMenu();
                        var mFile = '../' + $('#sel').text();
                        var mDir = '../' + f;
                        var kind = visibleKind();
                        if ($('#ty').text() === 'cut') {
                            moveFile(mFile, lastName(mFile), mDir, folderName(mDir));
                            $('#ty').text('');
                            $('#sel').text('');
                        } else if ($('#ty').text() === 'copy') {
                            copyFile(mFile, lastName(mFile), mDir, folderName(mDir), kind);
                        }
                        return false;
                    });
                    return false;
                });
                $(t).find('LI.file > A').off('contextmenu.tree').on('contextmenu.tree', function (event) {
                    event.preventDefault();
                    event.stopPropagation();
                    $('#m_del, #m_copy, #m_cut').off('click');
                    $('#m_copy, #m_cut, .separator, #m_del').show();
                    $('#m_paste').hide();
                    showMenuAt(event);
                    var f = withoutDots($(this).attr('rel'));
                    $('#m_copy').on('click', function () {
                        $('#sel').text(f);
                        $('#ty').text('copy');
                        hideMenu();
                        return false;
                    });
                    $('#m_cut').on('click', function () {
                        $('#sel').text(f);
                        $('#ty').text('cut');
                        hideMenu();
                        return false;
                    });
                    $('#m_del').on('click', function () {
                        deleteFile(f);
                        $('#sel').text('');
                        $('#ty').text('none');
                        hideMenu();
                        return false;
                    });
                    return false;
                });
            }

            if (!menuBound) {
                menuBound = true;
                $(document).on('mousedown', function (event) {
                    if (event.which === 1 && !$(event.target).closest('.context-menu').length) hideMenu();
                });
                $(document).on('keyup', function (event) {
                    if (event.keyCode === 27) hideMenu();
                });
            }

            $(this).each(function () {
                $(this).empty().append($('<ul class="jqueryFileTree start">').append($('<li class="wait">').text(o.loadMessage)));
                showTree($(this), escape(o.root));
            });
        }
    });
})(jQuery);
