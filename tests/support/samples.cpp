/*
 * Keeps three registries keyed by type code, which the Register functions fill and the lookups
 * read. Each container is a function-local static built on first use, so a registration that runs
 * during another source's static initialisation finds it ready. The lookups return pointers into
 * the maps, where nothing is erased or replaced.
 */
#include "samples.h"

#include <map>
#include <set>

namespace testsupport {

namespace {

std::map<QString, SampleFill> &samples()
{
    static std::map<QString, SampleFill> registered;
    return registered;
}

std::map<QString, Emptying> &emptyings()
{
    static std::map<QString, Emptying> registered;
    return registered;
}

std::set<QString> &wholeWhenNew()
{
    static std::set<QString> registered;
    return registered;
}

} // namespace

bool RegisterPublishesWhenNew(const char *typeCode)
{
    return wholeWhenNew().insert(QString::fromLatin1(typeCode)).second;
}

bool PublishesWhenNew(const QString &typeCode)
{
    return wholeWhenNew().contains(typeCode);
}

bool RegisterEmptying(const char *typeCode, Emptying empty)
{
    // emplace keeps an entry that is already there: a second registration of the same code returns
    // false and the first stays in force.
    return emptyings().emplace(QString::fromLatin1(typeCode), std::move(empty)).second;
}

const Emptying *EmptyingFor(const QString &typeCode)
{
    const auto found = emptyings().find(typeCode);
    return found == emptyings().end() ? nullptr : &found->second;
}

bool RegisterSample(const char *typeCode, SampleFill fill)
{
    return samples().emplace(QString::fromLatin1(typeCode), std::move(fill)).second;
}

const SampleFill *SampleFor(const QString &typeCode)
{
    const auto found = samples().find(typeCode);
    return found == samples().end() ? nullptr : &found->second;
}

} // namespace testsupport
