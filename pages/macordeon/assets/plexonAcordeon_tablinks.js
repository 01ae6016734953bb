// jQuery UI keeps the link inside each tab it makes (at tabindex -1, still focused by a press):
// one control within another, announced as a link in the tab. The links are made inert and the
// tab and its panel named by the link's text (the names jQuery UI gives them point at the link);
// a press, or the pointer resting, on the tab reaches the widget's own handlers on the link.
// The tabs keep the hand over them that the link gave.
function tabsWithoutLinks(tabs) {
var bar = tabs.find(".ui-tabs-nav");
bar.children("li").each(function(){
var link = $(this).children(".ui-tabs-anchor");
link.attr("inert", "");
$(this).attr("aria-label", link.text()).css("cursor", "pointer");
$(document.getElementById($(this).attr("aria-controls"))).attr("aria-label", link.text());
});
bar.on(tabs.tabs("option", "event"), "> li", function(event){
if (event.target === this) { $(this).children(".ui-tabs-anchor").triggerHandler(event.type); }
});
}
