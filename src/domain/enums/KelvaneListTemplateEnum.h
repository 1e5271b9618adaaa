/*
 * Compile-time integers for telling one kind of list from another: being constexpr they can serve
 * as case labels, and being inline they keep one definition however many sources include them.
 * They stay plain int, so a number without a name here needs no cast to be held or compared. The
 * values have gaps, such as 109 to 115 and 303 to 600, so a test by range would also take in
 * unnamed numbers.
 */
#pragma once

namespace kelvane {

/// The template numbers of the lists that the program treats apart, as the server numbers them.
namespace KelvaneListTemplateEnum {
inline constexpr int ListTemplateGeneric = 100;
inline constexpr int ListTemplateDocumentLibrary = 101;
inline constexpr int ListTemplateSurvey = 102;
inline constexpr int ListTemplateLinks = 103;
inline constexpr int ListTemplateAnnouncements = 104;
inline constexpr int ListTemplateContacts = 105;
inline constexpr int ListTemplateEvents = 106;
inline constexpr int ListTemplateTasks = 107;
inline constexpr int ListTemplateDiscussionBoard = 108;
inline constexpr int ListTemplatePictureLibrary = 109;
inline constexpr int ListTemplateXMLFormLibrary = 115;
inline constexpr int ListTemplateWikiPageLibrary = 119;
inline constexpr int ListTemplateProjectTasks = 150;
inline constexpr int ListTemplateBlogPosts = 301;
inline constexpr int ListTemplateBlogComments = 302;
inline constexpr int ListTemplateBlogCategories = 303;
inline constexpr int ListTemplateExternal = 600;
inline constexpr int ListTemplateAssetLibrary = 851;
inline constexpr int ListTemplateIssueTracking = 1100;
inline constexpr int ListTemplatePersonalDocumentLibrary = 2002;
inline constexpr int ListTemplatePrivateDocumentLibrary = 2003;
} // namespace KelvaneListTemplateEnum

} // namespace kelvane
