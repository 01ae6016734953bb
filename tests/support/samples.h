#pragma once

// Small valid activities, one per type that publishes pages, for the tests
// every such type must pass. Each type's test folder registers its own in a
// file named <type>_sample.cpp.

#include <QString>
#include <functional>

namespace formkit {
class Form;
}

namespace testsupport {

// Fills a new editor of the type with a small activity that publishes, its
// author texts (those the type lets through, besides its words) set to text.
using SampleFill = std::function<void(formkit::Form &editor, const QString &text)>;

bool RegisterSample(const char *typeCode, SampleFill fill);
// Null when the type registered none.
const SampleFill *SampleFor(const QString &typeCode);

// For a type whose new activity can be played already: makes a new editor's
// activity one with nothing to play (a board without its end).
using Emptying = std::function<void(formkit::Form &editor)>;
bool RegisterEmptying(const char *typeCode, Emptying empty);
// Null when a new activity of the type is empty already.
const Emptying *EmptyingFor(const QString &typeCode);

// For a type that leaves the author nothing that must be filled (the calculator page, the flip
// book): a new activity of it publishes as it is, rather than being refused as empty.
bool RegisterPublishesWhenNew(const char *typeCode);
bool PublishesWhenNew(const QString &typeCode);

} // namespace testsupport
