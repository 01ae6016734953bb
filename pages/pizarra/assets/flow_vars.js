var lineFrom = [], lineTo = [], lineColor = [], lineSize = [], lineDash = [], lineAnimate = [], lineStart = [],
    lineEnd = [], linePath = [], lineText = [], lineTextColor = [], lineTextSize = [], lineTextPosition = [];
var lineArrays = ["lineFrom", "lineTo", "lineColor", "lineSize", "lineDash", "lineAnimate", "lineStart", "lineEnd",
    "linePath", "lineText", "lineTextColor", "lineTextSize", "lineTextPosition"];
var canFlow = false;
var initFlow = "pizarra";
