/// Finds the links that nothing has connected, for the check at start-up. Every group of links lives in its header's
/// book, a struct whose members are the groups, and the book and each group describe their members with
/// `BOOST_DESCRIBE_STRUCT`. The check walks the descriptions, so a new group or link is checked as soon as it is
/// declared, with no list of names to keep; the size checks fail the build on a member left out of a description.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace duskhold {
namespace detail {

template <class Owner, class Member>
Member MemberType(Member Owner::*);

template <class Described>
using Members = boost::describe::describe_members<Described, boost::describe::mod_public>;

template <class T>
constexpr bool IsDescribed = boost::describe::has_describe_members<T>::value;

/// What the members that a description lists take up, which is all of a book or a group only when none is missing:
/// links and groups are made of `std::function`s alone, so no padding hides one.
template <template <class...> class List, class... Member>
constexpr std::size_t SizeOfDescribed(List<Member...>) {
    return (sizeof(decltype(MemberType(Member::pointer))) + ... + 0);
}

template <class Described>
void Collect(const Described& links, const std::string& path, std::vector<std::string>& unconnected) {
    static_assert(sizeof(Described) == SizeOfDescribed(Members<Described>{}),
                  "a link or a group is missing from its BOOST_DESCRIBE_STRUCT");
    boost::mp11::mp_for_each<Members<Described>>([&](auto member) {
        const auto& part = links.*member.pointer;
        using Part = std::remove_cvref_t<decltype(part)>;
        if constexpr (IsDescribed<Part>) {
            Collect(part, path + "." + member.name, unconnected);
        } else if (!part) {
            unconnected.push_back(path + "." + member.name);
        }
    });
}

} // namespace detail

/// The links of `book` that nothing has connected, named as they are reached, such as "CoreLinks::Quests().earned"
/// for the member `quests` of the book.
template <class Book>
std::vector<std::string> UnconnectedIn(const Book& book, std::string_view header) {
    std::vector<std::string> unconnected;
    static_assert(sizeof(Book) == detail::SizeOfDescribed(detail::Members<Book>{}),
                  "a group is missing from its book's BOOST_DESCRIBE_STRUCT");
    boost::mp11::mp_for_each<detail::Members<Book>>([&](auto group) {
        std::string accessor(group.name);
        accessor.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(accessor.front())));
        detail::Collect(book.*group.pointer, std::string(header) + "::" + accessor + "()", unconnected);
    });
    return unconnected;
}

} // namespace duskhold
