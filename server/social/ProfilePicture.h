#pragma once

#include <string>

namespace VeriviServer {

// The stand-in's profile picture of a user: a head-and-shoulders silhouette on a background
// whose colour follows from the user id, so each user keeps a picture of their own.
class ProfilePicture {
public:
    static constexpr int kSize = 200;
    // PNG bytes, or empty when encoding failed.
    static std::string RenderPng(const std::string& userId);
};

}  // namespace VeriviServer
