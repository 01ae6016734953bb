// Basque texts of the timeline widget (written for this installation).

Timeline.strings["eu"] = {
    wikiLinkLabel:  "Eztabaidatu"
};
