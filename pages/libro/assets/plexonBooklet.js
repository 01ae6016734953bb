{{VARIABLES}}$(document).ready(function () {
    $.fn.booklet.defaults = {
        name: "{{NAME}}",
        width: {{WIDTH}},
        height: {{HEIGHT}},
        speed: 1000,
        direction: "LTR",
        startingPage: {{START}},
        easing: "easeInOutQuad",
        easeIn: "easeInQuad",
        easeOut: "easeOutQuad",
        closedFrontTitle: "Beginning",
        closedFrontChapter: "Beginning of Book",
        closedBackTitle: "End",
        closedBackChapter: "End of Book",
        covers: {{COVERS}},
        closed: {{COVERS}},
        autoCenter: true,
        pagePadding: 10,
        pageBorder: 0,
        pageNumbers: {{NUMBERS}},
        manual: {{MANUAL}},
        hovers: true,
        hoverWidth: 50,
        hoverSpeed: 500,
        hoverThreshold: 0.25,
        overlays: true,
        tabs: false,
        tabWidth: 60,
        tabHeight: 20,
        nextControlText: "{{NEXT}}",
        previousControlText: "{{PREVIOUS}}",
        nextControlTitle: "{{NEXT}}",
        previousControlTitle: "{{PREVIOUS}}",
        arrows: {{ARROWS}},
        arrowsHide: {{ARROWS_HIDE}},
        cursor: "pointer",
        hash: false,
        hashTitleText: " - Page ",
        keyboard: {{KEYBOARD}},
        next: null,
        prev: null,
        auto: false,
        delay: 5000,
        pause: null,
        play: null,
        menu: null,
        pageSelector: false,
        chapterSelector: false,
        shadows: true,
        shadowTopFwdWidth: 166,
        shadowTopBackWidth: 166,
        shadowBtmWidth: 50,
        before: function () {},
        after: function () {}
    };
    $("#mybook").booklet();
    // The turning controls take Enter and the space bar (the plug-in's own keys): buttons to a screen reader.
    $(".b-prev, .b-next").attr({tabindex: "0", role: "button"});
{{BAR}}});

function bookgotopage(page) {
    if (page >= 1 && page <= {{LAST}}) {
        $("#mybook").booklet("gotopage", {{INDEX}});
    }
}

function initRead() {
    var texto = obtenerTextoSeleccionado();
    if (texto === "") {
        $.each(paginasActivas, function (i, index) {
            $("#mybook .b-page-" + index).each(function () {
                $(this).find("*").not("#bottomBar, #bottomBar *").each(function () {
                    $(this).contents().each(function () {
                        if (this.nodeType === 3) {
                            texto += this.nodeValue + " ";
                        }
                    });
                });
            });
        });
    }
    if ($.trim(texto) === "") {
        texto = "error";
    }
    lerEnAlto($.trim(texto));
}

function obtenerTextoSeleccionado() {
    return textoSeleccionadoEn(window);
}

{{READ_ALOUD}}
function playIt(sound) {
    $("audio").each(function () {
        this.pause();
    });
    var audio = document.getElementById(sound);
    if (audio) {
        audio.load();
        audio.play();
    }
}
