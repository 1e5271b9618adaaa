#include "domain/contenttypes/KelvaneContentType.h"
#include "domain/records/KelvaneItem.h"
#include "presenters/icons/Assets.h"
#include "presenters/icons/Images.h"
#include "presenters/icons/Utils.h"
#include "support/TestScope.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kelvane {
namespace {

class Icons : public ::testing::Test
{
protected:
    TestScope scope;
    KelvaneSitePtr site = std::make_shared<KelvaneSite>(u"Team"_qs, u"https://host/sites/team"_qs);
    KelvaneWebPtr web = std::make_shared<KelvaneWeb>(nullptr, KelvaneWeb::placeholder(site));

    KelvaneListPtr list(const QString& serverTemplate, const QList<QString>& contentTypeIds = {})
    {
        auto attributes = std::make_shared<Attributes>();
        attributes->insert(u"Name"_qs, u"{L}"_qs);
        attributes->insert(u"ServerTemplate"_qs, serverTemplate);
        auto made = std::make_shared<KelvaneList>(attributes, web);
        made->setFields({});
        KelvaneContentTypes types;
        for (const QString& id : contentTypeIds) {
            auto typeAttributes = std::make_shared<Attributes>();
            typeAttributes->insert(u"ID"_qs, id);
            types.append(KelvaneContentTypeFactory::instance().getContentType(id, typeAttributes));
        }
        if (!types.isEmpty())
            made->contentTypes = types;
        return made;
    }

    static KelvaneItem item(const KelvaneListPtr& list, std::initializer_list<std::pair<QString, QString>> entries)
    {
        auto attributes = std::make_shared<Attributes>();
        attributes->insert(u"ows_ID"_qs, u"1"_qs);
        for (const auto& [key, value] : entries)
            attributes->insert(key, value);
        return KelvaneItem(attributes, list);
    }
};

const QString folder = u"ows_FSObjType"_qs;
const QString type = u"ows_ContentTypeId"_qs;
const QString attachments = u"ows_Attachments"_qs;
const QString docIcon = u"ows_DocIcon"_qs;
const QString oneAttachment = u";#http://h/L/Attachments/1/a.txt;#"_qs;

TEST_F(Icons, ChoosesAnItemsPictureByItsListAndKind)
{
    const QString message = u"0x0107007A"_qs;
    const QString thread = u"0x012002005B"_qs;
    struct Case
    {
        QString serverTemplate;
        std::initializer_list<std::pair<QString, QString>> row;
        QString small;
    };
    const Case cases[] = {
        {u"107"_qs, {{folder, u"1;#1"_qs}}, u"item_small_folder"_qs},
        {u"108"_qs, {{folder, u"1;#1"_qs}, {type, thread}}, u"discussionIcon_small"_qs},
        {u"108"_qs, {{type, message}}, u"generic_contact_small"_qs},
        {u"105"_qs, {{attachments, oneAttachment}}, u"generic_contact_small"_qs},
        {u"100"_qs, {{attachments, oneAttachment}}, u"attachment_small"_qs},
        {u"107"_qs, {}, u"task_icon_small"_qs},
        {u"150"_qs, {}, u"task_icon_small"_qs},
        {u"1100"_qs, {}, u"issue_icon_small"_qs},
        {u"106"_qs, {}, u"calendarIcon_small"_qs},
        {u"119"_qs, {{docIcon, u"aspx"_qs}}, u"wikiIcon_small"_qs},
        {u"301"_qs, {}, u"postIcon_small"_qs},
        {u"302"_qs, {}, u"commentIcon_small"_qs},
        {u"103"_qs, {}, u"linkIcon_small"_qs},
        {u"600"_qs, {}, u"externalList_small"_qs},
        // An attachment outweighs the external list; in a library the document's type counts.
        {u"600"_qs, {{attachments, oneAttachment}}, u"attachment_small"_qs},
        {u"101"_qs, {{attachments, oneAttachment}, {docIcon, u"docx"_qs}}, u"item_small_docx"_qs},
        // Contacts and links of other lists carry no size.
        {u"100"_qs, {{type, u"0x0106002"_qs}}, u"generic_contact"_qs},
        {u"100"_qs, {{type, u"0x0105003"_qs}}, u"linkIcon"_qs},
        {u"101"_qs, {{docIcon, u"PDF"_qs}}, u"item_small_pdf"_qs},
        {u"100"_qs, {}, u"generic_item_small"_qs},
    };
    for (const Case& c : cases) {
        const auto owner = list(c.serverTemplate, {message, thread});
        const KelvaneItem row = item(owner, c.row);
        EXPECT_EQ(Images::getImageId(row, Images::SIZE_SMALL), c.small) << c.serverTemplate.toStdString();
        EXPECT_EQ(Images::getDefaultImageId(row, Images::SIZE_SMALL), u"generic_document_small"_qs);
    }
}

TEST_F(Icons, PutsTheSizeWhereEachFormWantsIt)
{
    const KelvaneItem document = item(list(u"101"_qs), {{docIcon, u"PDF"_qs}});
    EXPECT_EQ(Images::getImageId(document, Images::SIZE_NORMAL), u"item_normal_pdf"_qs);
    EXPECT_EQ(Images::getImageId(item(list(u"107"_qs), {}), Images::SIZE_NORMAL), u"task_icon_normal"_qs);
    EXPECT_EQ(Images::getDefaultImageId(document, Images::SIZE_NORMAL), u"generic_document_normal"_qs);

    EXPECT_EQ(Images::getDocumentImageId(u"XLSX"_qs, Images::SIZE_SMALL), u"item_small_xlsx"_qs);
    EXPECT_EQ(Images::getDocumentImageId(QString(), Images::SIZE_SMALL), u"item_small_"_qs);
    EXPECT_EQ(Images::getDefaultDocumentImageId(Images::SIZE_NORMAL), u"generic_document_normal"_qs);

    const auto assets = list(u"851"_qs);
    EXPECT_EQ(Images::getListImageId(*assets, Images::SIZE_SMALL), u"list_small_851"_qs);
    EXPECT_EQ(Images::getDefaultListImageId(*assets, Images::SIZE_NORMAL), u"list_normal_0"_qs);
}

TEST_F(Icons, ResolvesAListWithoutAPictureToTheDefault)
{
    EXPECT_EQ(Utils::resolveListImage(*list(u"101"_qs)), u"qrc:/assets/items/list_small_101.png"_qs);
    EXPECT_EQ(Utils::resolveListImage(*list(u"10102"_qs)), u"qrc:/assets/items/list_small_0.png"_qs);
    EXPECT_EQ(Utils::resolveImage(u"item_small_"_qs, u"generic_document_small"_qs),
              u"qrc:/assets/items/generic_document_small.png"_qs);
    EXPECT_EQ(Utils::getImageFile(u"nothing_like_it"_qs), u":/assets/items/nothing_like_it.png"_qs);
}

// Every identifier that the rules can give for the program's templates, kinds and common file types has a picture,
// and so do the fallbacks and the built-in pictures.
TEST_F(Icons, HasAPictureForEveryIdentifierItCanGive)
{
    QStringList ids;
    const int templates[] = {0,   100, 101, 102, 103, 104, 105, 106, 107,  108,  109,
                             115, 119, 150, 301, 302, 303, 600, 851, 1100, 2002, 2003};
    const QStringList bases = {u"generic_contact"_qs, u"task_icon"_qs,      u"issue_icon"_qs,  u"calendarIcon"_qs,
                               u"wikiIcon"_qs,        u"discussionIcon"_qs, u"postIcon"_qs,    u"commentIcon"_qs,
                               u"linkIcon"_qs,        u"attachment"_qs,     u"externalList"_qs};
    const QStringList types = {u"doc"_qs, u"docx"_qs, u"xls"_qs,  u"xlsx"_qs, u"ppt"_qs, u"pptx"_qs,
                               u"pdf"_qs, u"txt"_qs,  u"csv"_qs,  u"html"_qs, u"htm"_qs, u"aspx"_qs,
                               u"png"_qs, u"jpg"_qs,  u"jpeg"_qs, u"gif"_qs,  u"zip"_qs, u"xml"_qs,
                               u"msg"_qs, u"eml"_qs,  u"one"_qs,  u"vsd"_qs};
    for (const QString& size : {Images::SIZE_SMALL, Images::SIZE_NORMAL}) {
        for (const int listTemplate : templates)
            ids << Images::getListImageId(*list(QString::number(listTemplate)), size);
        for (const QString& base : bases)
            ids << base + u'_' + size;
        for (const QString& extension : types) {
            ids << Images::getDocumentImageId(extension, size);
            ids << Images::getBlackAndWhiteImageId(Images::getDocumentImageId(extension, size));
        }
        ids << u"item_"_qs + size + u"_folder"_qs << u"generic_item_"_qs + size
            << Images::getDefaultDocumentImageId(size)
            << Images::getBlackAndWhiteImageId(Images::getDefaultDocumentImageId(size));
    }
    ids << u"generic_contact"_qs << u"linkIcon"_qs;
    for (const QString& id : ids)
        EXPECT_TRUE(QFile::exists(Utils::getImageFile(id))) << id.toStdString();

    const QUrl pictures[] = {
        Assets::selectedIconClass(),
        Assets::unselectedIconClass(),
        Assets::siteIcon(),
        Assets::navigationCellDecorator(),
        Assets::listOfflineSupportDecorator(),
        Assets::list101(),
        Assets::genericItem(),
        ImageFactory::activityBackround(),
        ImageFactory::checkOutIcon2(),
        ImageFactory::moreItemsIcon2(),
    };
    for (const QUrl& picture : pictures)
        EXPECT_TRUE(QFile::exists(u':' + picture.path())) << picture.toString().toStdString();
}

} // namespace
} // namespace kelvane
