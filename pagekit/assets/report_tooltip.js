// The fading box of a report that follows the mouse.
var tooltip = null; var tooltipTimer = null; var tooltipAlpha = 0;
function fadeTooltip(target) {
  clearInterval(tooltipTimer);
  tooltipTimer = setInterval(function() {
    tooltipAlpha += (target > tooltipAlpha) ? 10 : -10;
    if ((target > 0 && tooltipAlpha >= target) || (target == 0 && tooltipAlpha <= 0)) { tooltipAlpha = target; clearInterval(tooltipTimer); }
    tooltip.css('opacity', tooltipAlpha / 100);
    if (tooltipAlpha == 0) { tooltip.hide(); }
  }, 20);
}
// Shows content (an element) in the box.
function showTooltip(content, event) {
  if (tooltip == null) {
    tooltip = $('<div>').attr('id', 'tt').append($('<div>').attr('id', 'tttop'), $('<div>').attr('id', 'ttcont'), $('<div>').attr('id', 'ttbot'));
    tooltip.css({opacity: 0, 'max-width': '{{TOOLTIP_WIDTH}}px'});
    $('body').append(tooltip);
    $(document).on('mousemove', function(e) {
      var top = e.pageY - tooltip.outerHeight() - 3;
      tooltip.css({left: e.pageX + 3, top: top < 0 ? 0 : top});
    });
  }
  $('#ttcont').empty().append(content);
  tooltip.css({left: event.pageX + 3}).show();
  fadeTooltip(95);
}
function hideTooltip() { if (tooltip != null) { fadeTooltip(0); } }
