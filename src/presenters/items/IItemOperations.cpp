#include "presenters/items/IItemOperations.h"

namespace kelvane {

namespace {
IItemOperations* registered = nullptr;
}

IItemOperations* IItemOperations::instance()
{
    return registered;
}

void IItemOperations::setInstance(IItemOperations* operations)
{
    registered = operations;
}

} // namespace kelvane
