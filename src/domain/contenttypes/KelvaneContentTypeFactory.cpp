#include "domain/contenttypes/KelvaneContentType.h"

#include <array>

namespace kelvane {
namespace {

template<typename ContentType>
KelvaneContentTypePtr make(const AttributesPtr& attributes)
{
    return std::make_shared<ContentType>(attributes);
}

struct Kind
{
    bool (*detect)(const std::optional<QString>&);
    KelvaneContentTypePtr (*make)(const AttributesPtr&);
};

// The first kind whose prefix matches wins; documents and every other kind get the base class.
constexpr std::array kinds{
    Kind{&KelvaneContentTypeContact::detect, &make<KelvaneContentTypeContact>},
    Kind{&KelvaneContentTypePicture::detect, &make<KelvaneContentTypePicture>},
    Kind{&KelvaneContentTypeTask::detect, &make<KelvaneContentTypeTask>},
    Kind{&KelvaneContentTypeIssue::detect, &make<KelvaneContentTypeIssue>},
    Kind{&KelvaneContentTypeEvent::detect, &make<KelvaneContentTypeEvent>},
    Kind{&KelvaneContentTypePost::detect, &make<KelvaneContentTypePost>},
    Kind{&KelvaneContentTypeMessage::detect, &make<KelvaneContentTypeMessage>},
};

} // namespace

const KelvaneContentTypeFactory& KelvaneContentTypeFactory::instance()
{
    // It holds no state, so one shared constant serves every run of the program.
    static const KelvaneContentTypeFactory factory;
    return factory;
}

KelvaneContentTypePtr KelvaneContentTypeFactory::getContentType(const std::optional<QString>& id,
                                                                const AttributesPtr& attributes) const
{
    for (const Kind& kind : kinds) {
        if (kind.detect(id))
            return kind.make(attributes);
    }
    return std::make_shared<KelvaneContentType>(attributes);
}

} // namespace kelvane
