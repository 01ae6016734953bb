// Catalan texts of the timeline widget (written for this installation).

Timeline.strings["ca"] = {
    wikiLinkLabel:  "Discuteix"
};
