#include "controller/window_ops/styled_copies.h"

#include <QUuid>

namespace orv
{

QString StyledCopies::add(StyledCopyRecord copy)
{
    // Random, so that no link can guess the id of a copy it was not given.
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    copies_.emplace(id, std::move(copy));
    return id;
}

StyledCopyRecord* StyledCopies::find(const QString& id)
{
    const auto it = copies_.find(id);
    return it == copies_.end() ? nullptr : &it->second;
}

void StyledCopies::remove(const QString& id)
{
    copies_.erase(id);
}

} // namespace orv
