ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"scriptstorun": ["mpObj.question(true)"],
"contents":	"<div class=\"kv-question kv-question-mp\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question \"one\"</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>Match each animal with its sound.</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<div class=\"kv-mp-options\" id=\"mpOptions\">" +
"<div class=\"kv-mp-item kv-mp-option\" role=\"button\" tabindex=\"0\" id=\"mpOption0\" data-num=\"0\"><span class=\"kv-mp-text\"><span style='text-align:left; margin-left:0px;'>Dog</span></span></div>" +
"<div class=\"kv-mp-item kv-mp-option\" role=\"button\" tabindex=\"0\" id=\"mpOption1\" data-num=\"1\"><img class=\"kv-mp-image\" data-name=\"3l1\" alt=\"\"><span class=\"kv-mp-text\"><span style='text-align:left; margin-left:0px;'>Cat</span></span></div>" +
"<div class=\"kv-mp-item kv-mp-option\" role=\"button\" tabindex=\"0\" id=\"mpOption2\" data-num=\"2\"><span class=\"kv-mp-text\"><span style='text-align:left; margin-left:0px;'>Cow</span></span></div>" +
"</div>" +
"<div class=\"kv-mp-targets\" id=\"mpTargets\">" +
"<div class=\"kv-mp-item kv-mp-target\" role=\"button\" tabindex=\"0\" id=\"mpTarget0\" data-num=\"0\"><span class=\"kv-mp-text\"><span style='text-align:left; margin-left:0px;'>Bark</span></span></div>" +
"<div class=\"kv-mp-item kv-mp-target\" role=\"button\" tabindex=\"0\" id=\"mpTarget1\" data-num=\"1\"><span class=\"kv-mp-text\"><span style='text-align:left; margin-left:0px;'>Meow</span></span></div>" +
"<div class=\"kv-mp-item kv-mp-target\" role=\"button\" tabindex=\"0\" id=\"mpTarget2\" data-num=\"2\"><span class=\"kv-mp-text\"><span style='text-align:left; margin-left:0px;'>Moo</span></span></div>" +
"</div>" +
"<div class=\"kv-mp-zoom\" id=\"mpZoom\" role=\"dialog\" style=\"position:absolute; left:411px; top:287px;\" hidden><img id=\"mpZoomImage\" alt=\"\"></div>" +
"</div>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"</div>"
});
