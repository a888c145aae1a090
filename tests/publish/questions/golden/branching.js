ksv.updatePage({
"nonordinary": false,
"currentpage": "1_3q",
"pagename": "Question \"one\"",
"scriptstorun": ["mcObj.question({'tree':1})"],
"contents":	"<div class=\"kv-question kv-question-mc\">" +
"<div id=\"qbar\" class=\"kv-question-bar\" style=\"position:absolute; left:0px; top:10px; width:1008px;\"><span class=\"kv-question-title\">Question \"one\"</span></div>" +
"<div class=\"kv-question-top\" style=\"position:absolute; left:20px; top:50px; width:968px; height:150px;\">" +
"<div class=\"kv-question-stem\" id=\"ksvStem\"><span style='text-align:left; margin-left:0px;'>Where do you want to go next?</span></div>" +
"</div>" +
"<div class=\"kv-question-bottom\" style=\"position:absolute; left:20px; top:210px; width:968px; height:340px;\">" +
"<div class=\"kv-options\" role=\"group\" aria-labelledby=\"ksvStem\">" +
"<div class=\"kv-option\" id=\"mcRow0\"><input type=\"checkbox\" name=\"mcOption\" id=\"mcOption0\" value=\"0\"><label for=\"mcOption0\"><span class=\"kv-option-letter\"></span><span class=\"kv-option-text\"><span style='text-align:left; margin-left:0px;'>The basics</span></span></label></div>" +
"<div class=\"kv-option\" id=\"mcRow1\"><input type=\"checkbox\" name=\"mcOption\" id=\"mcOption1\" value=\"1\"><label for=\"mcOption1\"><span class=\"kv-option-letter\"></span><span class=\"kv-option-text\"><span style='text-align:left; margin-left:0px;'>Advanced topics</span></span></label></div>" +
"<div class=\"kv-option\" id=\"mcRow2\"><input type=\"checkbox\" name=\"mcOption\" id=\"mcOption2\" value=\"2\"><label for=\"mcOption2\"><span class=\"kv-option-letter\"></span><span class=\"kv-option-text\"><span style='text-align:left; margin-left:0px;'>A review</span></span></label></div>" +
"</div>" +
"</div>" +
"<button type=\"button\" id=\"ksvDone\" class=\"kv-done-button\" style=\"position:absolute; left:880px; top:570px; width:100px; height:40px;\"><span>Done</span></button>" +
"</div>"
});
