#pragma once
// One item of the list and grid views: a number, fixed at construction.
class BaseItemData {
public:
    explicit BaseItemData(int id = 0) : id_(id) {}
    int ID() const { return id_; }

private:
    int id_;
};
