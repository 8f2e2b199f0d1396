<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ActivityCore</name>
    <message numerus="yes">
        <source>Back %n hours</source>
        <translation>
            <numerusform>Back %n hour</numerusform>
            <numerusform>Back %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Forward %n hours</source>
        <translation>
            <numerusform>Forward %n hour</numerusform>
            <numerusform>Forward %n hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventDialog</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackDisplay</name>
    <message numerus="yes">
        <source>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</source>
        <translation>
            <numerusform>There is %n tile in this layout from an NVR that does not support remote playback using Zelo Viewer. This tile will continue to display live video.</numerusform>
            <numerusform>There are %n tiles in this layout from NVRs that do not support remote playback using Zelo Viewer. These tiles will continue to display live video.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n tile(s) in your selection from NVRs that do not support remote playback using Zelo Viewer.</source>
        <translation>
            <numerusform>There is %n tile in your selection from an NVR that does not support remote playback using Zelo Viewer.</numerusform>
            <numerusform>There are %n tiles in your selection from NVRs that do not support remote playback using Zelo Viewer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaybackManager</name>
    <message numerus="yes">
        <source>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</source>
        <translation>
            <numerusform>There are not enough empty tiles available to display selected cameras. %n camera will not be displayed.</numerusform>
            <numerusform>There are not enough empty tiles available to display selected cameras. %n cameras will not be displayed.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThumbnailPage</name>
    <message numerus="yes">
        <source>Update thumbnails every %n minutes</source>
        <translation>
            <numerusform>Update thumbnails every %n minute</numerusform>
            <numerusform>Update thumbnails every %n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TourPage</name>
    <message numerus="yes">
        <source>Sequence interval (%n seconds)</source>
        <translation>
            <numerusform>Sequence interval (%n second)</numerusform>
            <numerusform>Sequence interval (%n seconds)</numerusform>
        </translation>
    </message>
</context>
</TS>
