// Galician texts of the timeline widget (written for this installation).

Timeline.strings["gz"] = {
    wikiLinkLabel:  "Discute"
};
