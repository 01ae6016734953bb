// Romanian texts of the timeline widget (written for this installation).

Timeline.strings["rm"] = {
    wikiLinkLabel:  "Discută"
};
