// Portuguese texts of the timeline widget (written for this installation).

Timeline.strings["pt"] = {
    wikiLinkLabel:  "Discutir"
};
